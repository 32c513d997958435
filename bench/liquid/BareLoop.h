// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The liquid tick's distance tests as a bare vectorised loop, the limit of what the tick's scans
// can cost: for each ball k the later balls (the contacts), then every other ball (the overlap
// removal), as three scans. Compiled apart from its callers, with a call between the scans that
// may change the balls, so no compiler can fold the two scans of the later balls into one.
#include <cstdint>

namespace kin::bench {

struct BareLoopCount {
    std::int64_t tested = 0;  // distance tests done
    std::int64_t near = 0;    // of which within the limit
};

struct BareBalls {
    const float *x, *y, *z;
    int count;
    float limit;  // squared distance
};

// `between(k, scan)` runs after scan 0 (the later balls) and scan 1 (the earlier balls) of ball k.
using BetweenScans = void (*)(int k, int scan);

BareLoopCount bareLoop(const BareBalls& balls, BetweenScans between);

// Does nothing, from another file: the barrier the benchmark runs between the scans.
void noChange(int k, int scan);

}  // namespace kin::bench
