#include "StartupWindow.h"

#include <QScreen>

#include "TwipsPlacement.h"

namespace kin {

StartupWindow::StartupWindow() {
    setObjectName(QStringLiteral("ControlPantalla"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 255));
    setPalette(pal);
    setAutoFillBackground(true);
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1);
    connect(timer1_, &QTimer::timeout, this, [this] {
        timer1_->stop();
        tick();
    });
    timer1_->start();
}

double StartupWindow::screenWidthTwips() const {
    const double widthPixels = screen() ? screen()->availableGeometry().width() : width();
    return widthPixels * twipsPerPixelOf(this);
}

}  // namespace kin
