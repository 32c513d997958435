#include "SceneWindow.h"

#include <QCloseEvent>

#include "CalibrationFile.h"
#include "TwipsPlacement.h"
#include "WindowPlacement.h"

namespace kin {

SceneWindow::SceneWindow(SceneKind kind, SceneEnvironment& env, CajaModel& cajaModel, Rgb background)
    : env_(env), cajaModel_(cajaModel), kind_(kind) {
    setWindowTitle(QString::fromUtf8(sceneCaption(kind)));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(background.r, background.g, background.b));
    setPalette(pal);
    setAutoFillBackground(true);

    surface_ = new QWidget(this);
    surface_->setAutoFillBackground(true);
    surface_->setPalette(pal);
    setCentralWidget(surface_);
    caja_ = new CajaWidget(cajaModel_, surface_);

    tmrRellotge_ = new QTimer(this);
    tmrRellotge_->setObjectName(QStringLiteral("tmrRellotge"));
    tmrRellotge_->setTimerType(Qt::PreciseTimer);
    tmrPropietats_ = new QTimer(this);
    tmrPropietats_->setObjectName(QStringLiteral("tmrPropietats"));
}

SceneWindow::~SceneWindow() = default;

double SceneWindow::twipsPerPixel() const { return twipsPerPixelOf(this); }

bool SceneWindow::load() {
    if (env_.guard && !env_.guard(*this)) return false;
    stampScene(static_cast<int16_t>(kind_));
    loadScene();
    caja_->syncGeometry();
    showMaximisedOnScreen(*this);
    return true;
}

void SceneWindow::closeEvent(QCloseEvent* e) {
    QMainWindow::closeEvent(e);
    if (e->isAccepted() && onClosed) onClosed(*this);
}

}  // namespace kin
