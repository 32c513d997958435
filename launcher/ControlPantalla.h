#pragma once
// The launcher's start-up window: maximised, light blue, showing nothing; its one 1 ms tick
// chooses the layout scale from the screen and hands over to the calibration.
#include <functional>

#include <QTimer>
#include <QWidget>

#include "ScreenScale.h"

namespace kin::launcher {

class ControlPantalla : public QWidget {
public:
    explicit ControlPantalla(std::function<void(ScreenScaleChoice)> chosen);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void tick();

    std::function<void(ScreenScaleChoice)> chosen_;
    QTimer* timer1_;
    bool done_ = false;
};

}  // namespace kin::launcher
