#pragma once
// The liquid scene window: lays out the controls, builds the menus, forwards every event to the
// core and shows the core's state afterwards.
#include "LiquidScene.h"
#include "SceneWindow.h"

class QAction;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace kin {

class Liquid3 : public SceneWindow {
public:
    Liquid3(SceneEnvironment& env, LiquidScene& scene);

protected:
    void loadScene() override;

private:
    void buildControls();
    void buildMenus();
    void layOut();
    // Runs a command of the core, then shows what it changed.
    template <class F>
    void connectAction(QAction* a, F command);
    void showState();
    void showTimers();

    LiquidScene& scene_;
    QLabel* lblPropietats1_ = nullptr;
    QLabel* lblPropietats2_ = nullptr;
    QLabel* lblLiquid_ = nullptr;
    QLabel* lblTempMax_ = nullptr;
    QLabel* lblTempMin_ = nullptr;
    QLineEdit* txtNombreP_ = nullptr;
    QScrollBar* VScrollTemp_ = nullptr;

    QAction* AccionsCongelar_ = nullptr;
    QAction* AccionsMarcar_ = nullptr;
    QAction* EinesNombrePPre_ = nullptr;
    QAction* EinesNombrePAug_ = nullptr;
    QAction* EinesNombrePDis_ = nullptr;
    QAction* diameterItems_[5] = {};  // in the order of DiameterPreset
};

}  // namespace kin
