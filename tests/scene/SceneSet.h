#pragma once
// The simulator's three scene cores over one shared state, with an environment that lets every
// load go on, and the window of any scene made anew over its core (as the shell does on a switch).
#include <memory>

#include "Clock.h"
#include "GasEM3.h"
#include "Gravetat.h"
#include "Liquid3.h"
#include "Random.h"
#include "Solid3.h"

namespace kin::test {

struct SceneSet {
    Gravetat g;
    FakeClock clock;
    FakeRandom random;
    SolidScene solid{g, random};
    LiquidScene liquid{g, random};
    GasScene gas{g, clock, random};
    SceneEnvironment env{g, clock, random, [](SceneWindow&) { return true; }, {}, {}};

    SceneCore& core(SceneKind kind) {
        if (kind == SceneKind::Solid) return solid;
        if (kind == SceneKind::Liquid) return liquid;
        return gas;
    }
    const CajaModel& cajaOf(SceneKind kind) const {
        return kind == SceneKind::Solid ? solid.caja : kind == SceneKind::Liquid ? liquid.caja : gas.caja;
    }
    // Made, not yet loaded.
    std::unique_ptr<SceneWindow> window(SceneKind kind) {
        if (kind == SceneKind::Solid) return std::make_unique<Solid3>(env, solid);
        if (kind == SceneKind::Liquid) return std::make_unique<Liquid3>(env, liquid);
        return std::make_unique<GasEM3>(env, gas);
    }
};

}  // namespace kin::test
