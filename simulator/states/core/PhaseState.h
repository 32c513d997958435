// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state the particles are in, as the pupil reads it, and what each particle looks like to the
// classifier (PhaseClassifier decides both from positions alone, never from the temperature).
namespace kin {

enum class PhaseState { Solid, SolidLiquid, Liquid, LiquidGas, Gas };

// "sòlid", "sòlid i líquid", "líquid", "líquid i gas", "gas" (UTF-8).
const char* phaseWord(PhaseState state);

// A particle's local order: crystalline neighbourhood, dense but disordered, or nearly alone.
enum class ParticleRole : unsigned char { Solid, Liquid, Gas };

}  // namespace kin
