#pragma once
// The simulator's start-up window: maximised, light blue, showing nothing; its one 1 ms tick fixes
// the layout scale, takes the calibrated count, opens the first scene window and closes itself.
#include <functional>

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "Gravetat.h"
#include "SceneKind.h"

namespace kin {

class ControlPantalla : public QWidget {
public:
    ControlPantalla(Gravetat& g, std::function<void(SceneKind)> openScene);

private:
    void tick();

    Gravetat& g_;
    std::function<void(SceneKind)> openScene_;
    QTimer* timer1_;
    QLabel* label1_;
    QLabel* label2_;
};

}  // namespace kin
