// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers a screen reader speaks in the controls' names: as the box shows them, without the
// number text's leading blank, the whole part grouped by threes.
#include <gtest/gtest.h>

#include "AccessibleNames.h"

namespace {

TEST(SpokenNumber, GroupsTheWholePartByThreesAndDropsTheLeadingBlank) {
    const struct {
        const char* shown;
        const char* spoken;
    } cases[] = {
        {" 28592", "28 592"}, {" 3241", "3 241"}, {" 216", "216"}, {" .5", ".5"},
        {" 1234567.5", "1 234 567.5"}, {"-12000", "-12 000"}, {" 0", "0"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(kin::spokenNumber(QString::fromUtf8(c.shown)).toStdString(), c.spoken) << c.shown;
}

}  // namespace
