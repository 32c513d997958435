// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every file the two programs open from the resource folder, relative to the launcher's folder,
// from the names the programs themselves use: what an installation must hold.
#include <string>
#include <vector>

namespace kin {

std::vector<std::string> resourceFiles();  // sorted, each once

}  // namespace kin
