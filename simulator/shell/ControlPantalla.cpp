#include "ControlPantalla.h"

#include <QScreen>

#include "ScreenScale.h"
#include "StartupLogic.h"
#include "WindowPlacement.h"

namespace kin {

ControlPantalla::ControlPantalla(Gravetat& g, std::function<void(SceneKind)> openScene)
    : g_(g), openScene_(std::move(openScene)) {
    setObjectName(QStringLiteral("ControlPantalla"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 255));
    setPalette(pal);
    setAutoFillBackground(true);
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1);
    connect(timer1_, &QTimer::timeout, this, &ControlPantalla::tick);
    timer1_->start();
}

void ControlPantalla::tick() {
    timer1_->stop();
    label1_->hide();
    label2_->hide();
    const double t = twipsPerPixel(logicalDpiX());
    label2_->move(label2_->x(), static_cast<int>((height() * t / 2 + 600) / t));
    // The scene windows are maximised with a menu bar: the scale must fit what they have inside.
    const QSizeF inside = maximisedInside(*this, true);
    const SceneKind first = runStartup(g_, inside.width() * t, inside.height() * t);
    openScene_(first);
    close();
}

}  // namespace kin
