#include "LauncherApp.h"

#include "ControlPantalla.h"
#include "OptimBoles.h"
#include "Simulets.h"
#include "WindowPlacement.h"

namespace kin::launcher {

LauncherApp::LauncherApp(Clock& clock, Random& random, LauncherServices& services, QString folder)
    : clock_(clock), random_(random), services_(services), folder_(std::move(folder)) {}

LauncherApp::~LauncherApp() = default;

void LauncherApp::start() {
    auto* startup = new ControlPantalla([this](ScreenScaleChoice s) { calibrate(s); });
    startup->setAttribute(Qt::WA_DeleteOnClose);
    showMaximisedOnScreen(*startup);
}

void LauncherApp::calibrate(ScreenScaleChoice scale) {
    scale_ = scale;
    calibration_ = std::make_unique<OptimBoles>(clock_, random_, [this] { showTitle(); });
    calibration_->load();
}

void LauncherApp::showTitle() {
    title_ = std::make_unique<Simulets>(random_, services_, folder_);
    title_->load(scale_);
}

}  // namespace kin::launcher
