#pragma once
#include <QString>

namespace kin {

// The current folder with one trailing "/".
QString workingFolder();

}  // namespace kin
