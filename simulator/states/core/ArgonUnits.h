// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reduced Lennard-Jones units (length σ, energy ε, mass m, time τ = σ·√(m/ε)) mapped to argon:
// ε/k = 120 K, σ = 0.34 nm, m = 40 u. Every quantity of the changes-of-state model is computed in
// reduced units; these factors turn it into what the pupil reads.
namespace kin::argon {

inline constexpr double kBoltzmann = 1.380649e-23;      // J/K
inline constexpr double kAvogadro = 6.02214076e23;      // 1/mol
inline constexpr double kAtomicMass = 1.66053907e-27;   // kg

inline constexpr double kEpsilonOverK = 120.0;          // K per reduced temperature unit
inline constexpr double kSigmaNm = 0.34;                // nm per reduced length unit
inline constexpr double kMassU = 40.0;                  // u

inline constexpr double kEpsilonJ = kEpsilonOverK * kBoltzmann;                   // 1.657e-21 J
inline constexpr double kEpsilonKJmol = kEpsilonJ * kAvogadro / 1000.0;           // 0.998 kJ/mol
inline constexpr double kSigmaCubedCm3Mol = kSigmaNm * kSigmaNm * kSigmaNm * 1e-21 * kAvogadro;  // 23.67 cm³/mol
inline constexpr double kPressurePa = kEpsilonJ / (kSigmaNm * kSigmaNm * kSigmaNm * 1e-27);     // 42.2 MPa

// τ = σ·√(m/ε) in picoseconds (2.153 ps); constexpr square root by Newton's method.
constexpr double sqrtNewton(double v) {
    double x = v > 1.0 ? v : 1.0;
    for (int i = 0; i < 60; ++i) x = 0.5 * (x + v / x);
    return x;
}
inline constexpr double kTauPs = kSigmaNm * 1e-9 * sqrtNewton(kMassU * kAtomicMass / kEpsilonJ) * 1e12;

}  // namespace kin::argon
