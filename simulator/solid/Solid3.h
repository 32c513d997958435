#pragma once
// The solid scene window: lays out the controls, builds the menus, forwards every event to the
// core and shows its state. A new object is made at each opening; the core outlives it.
#include "SceneWindow.h"
#include "SolidScene.h"

class QAction;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace kin {

class Solid3 : public SceneWindow {
public:
    Solid3(SceneEnvironment& env, SolidScene& scene);

protected:
    void loadScene() override;

private:
    void buildControls();
    void buildMenus();
    void place(QWidget* w, const ControlBox& box);
    // Runs a command of the core, then shows what it changed.
    template <typename F>
    void command(F&& f);
    void showState();

    SolidScene& scene_;
    QLabel* lblPropietats1_ = nullptr;
    QLabel* lblPropietats2_ = nullptr;
    QLabel* lblSolid_ = nullptr;
    QLabel* lblTempMax_ = nullptr;
    QLabel* lblTempMin_ = nullptr;
    QLineEdit* txtNombreP_ = nullptr;
    QScrollBar* VScrollTemp_ = nullptr;
    QAction* congelar_ = nullptr;
    QAction* marcar_ = nullptr;
    QAction* caresExt_ = nullptr;
    QAction* nombrePre_ = nullptr;
    QAction* nombreAug_ = nullptr;
    QAction* nombreDis_ = nullptr;
    QAction* diamItems_[5] = {};
};

}  // namespace kin
