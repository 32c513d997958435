#pragma once
// The solid scene's core: the window-level values and the picture of its drawing surface. It lives
// for the whole run of the simulator, so its values survive leaving and reopening the window.
#include "CajaModel.h"
#include "SceneEnvironment.h"

namespace kin {

class SolidScene {
public:
    CajaModel caja;
};

}  // namespace kin
