// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace kin {

// The three scene windows, numbered as the calibration file's third line names them.
enum class SceneKind : int16_t { Solid = 1, Liquid = 2, Gas = 3 };

inline const char* sceneCaption(SceneKind k) {
    switch (k) {
        case SceneKind::Solid: return "Sòlid";
        case SceneKind::Liquid: return "Líquid";
        case SceneKind::Gas: return "Gas";
    }
    return "";
}

}  // namespace kin
