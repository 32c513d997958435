#pragma once
// The gas scene window: lays out the controls, forwards events to the core and shows its state.
#include "GasScene.h"
#include "SceneWindow.h"

namespace kin {

class GasEM3 : public SceneWindow {
public:
    GasEM3(SceneEnvironment& env, GasScene& scene);

protected:
    void loadScene() override;

private:
    GasScene& scene_;
};

}  // namespace kin
