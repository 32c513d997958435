// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the event loop until the condition holds (the window's own timers must tick), at most 5 s.
#include <QElapsedTimer>
#include <QTest>

namespace kin::test {

template <class Condition>
bool waitFor(Condition condition) {
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < 5000) QTest::qWait(10);
    return condition();
}

}  // namespace kin::test
