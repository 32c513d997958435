#pragma once
// The liquid scene window: lays out the controls, forwards events to the core and shows its state.
#include "LiquidScene.h"
#include "SceneWindow.h"

namespace kin {

class Liquid3 : public SceneWindow {
public:
    Liquid3(SceneEnvironment& env, LiquidScene& scene);

protected:
    void loadScene() override;

private:
    LiquidScene& scene_;
};

}  // namespace kin
