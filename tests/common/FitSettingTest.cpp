// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FitSetting.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(FitSetting, OnUntilSwitchedOffAndRememberedInTheUsersSettings) {
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    EXPECT_TRUE(kin::fitToScreenChosen()) << "on by default";
    kin::rememberFitToScreen(false);
    EXPECT_FALSE(kin::fitToScreenChosen());
    EXPECT_FALSE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
        << "kept in the user's settings folder";
    kin::rememberFitToScreen(true);
    EXPECT_TRUE(kin::fitToScreenChosen());

    // Another user (another settings folder) has the default.
    QTemporaryDir other;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, other.path());
    kin::rememberFitToScreen(false);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    EXPECT_TRUE(kin::fitToScreenChosen());
}

}  // namespace
