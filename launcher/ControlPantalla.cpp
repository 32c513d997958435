#include "ControlPantalla.h"

#include <QCloseEvent>

#include "TwipsPlacement.h"
#include "WindowPlacement.h"

namespace kin::launcher {

ControlPantalla::ControlPantalla(std::function<void(ScreenScaleChoice)> chosen) : chosen_(std::move(chosen)) {
    setObjectName(QStringLiteral("ControlPantalla"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 255));
    setPalette(pal);
    setAutoFillBackground(true);
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1);
    connect(timer1_, &QTimer::timeout, this, &ControlPantalla::tick);
    timer1_->start();
}

void ControlPantalla::tick() {
    timer1_->stop();
    // The title window is maximised with a menu bar: the scale must fit what it has inside.
    const QSizeF inside = maximisedInside(*this, true);
    const double t = twipsPerPixelOf(this);
    done_ = true;
    chosen_(chooseScreenScale(inside.width() * t, inside.height() * t, kTitleLayoutExtent));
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
