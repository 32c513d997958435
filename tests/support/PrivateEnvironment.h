// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The private folders a test program runs in. Before its first test, the program's HOME, XDG
// folders and runtime folder (mode 0700) are pointed at a fresh folder of the temporary folder, and
// fontconfig at the tests' own configuration, which shows only the fonts the project installs.
// Neither Qt nor a program a test starts is then told of the user's real folders; the folder goes
// when the program ends.
#include <string>

namespace kin::test {

class PrivateEnvironment {
public:
    PrivateEnvironment();
    ~PrivateEnvironment();
    PrivateEnvironment(const PrivateEnvironment&) = delete;
    PrivateEnvironment& operator=(const PrivateEnvironment&) = delete;

    // The folder that holds the private ones, and HOME as the program found it.
    static const std::string& root();
    static const std::string& startingHome();
};

}  // namespace kin::test
