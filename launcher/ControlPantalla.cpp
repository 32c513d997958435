#include "ControlPantalla.h"

#include <QCloseEvent>

namespace kin::launcher {

ControlPantalla::ControlPantalla(std::function<void(ScreenScaleChoice)> chosen) : chosen_(std::move(chosen)) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void ControlPantalla::tick() {
    done_ = true;
    chosen_(chooseScreenScale(screenWidthTwips()));
    close();
}

void ControlPantalla::closeEvent(QCloseEvent* e) {
    // No close box: only its own tick closes the window.
    if (done_)
        e->accept();
    else
        e->ignore();
}

}  // namespace kin::launcher
