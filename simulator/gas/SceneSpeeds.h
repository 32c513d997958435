#pragma once
// The speeds of the gas scene's particles for the window "Distribució de les velocitats", in
// cm/s: a twip per tick is (1000 / interval in ms) twips per second, and the window's "cm3" is
// 10^8 cubic twips, so a centimetre is 10^(8/3) twips. In this model the temperature sets only the
// clock, so no kT/m follows from it: the curve compared is the Maxwell-Boltzmann distribution
// with the particles' own mean kinetic energy (mean v² = 3kT/m).
#include "GasScene.h"
#include "SpeedStatistics.h"

namespace kin {

SpeedSample speedSampleOf(const GasScene& scene, const Gravetat& g);

}  // namespace kin
