#pragma once
// The solid scene window: lays out the controls, forwards events to the core and shows its state.
#include "SolidScene.h"
#include "SceneWindow.h"

namespace kin {

class Solid3 : public SceneWindow {
public:
    Solid3(SceneEnvironment& env, SolidScene& scene);

protected:
    void loadScene() override;

private:
    SolidScene& scene_;
};

}  // namespace kin
