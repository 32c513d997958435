// Any bytes in the calibration file: the reader must neither crash nor hang, and must end with a
// side count the particle slots can hold.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CalibrationFile.h"
#include "ReadingRule.h"
#include "StartupLogic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    const kin::StartupReading r = kin::readStartupItems(content, true);
    const int16_t side = kin::limitSideCount(r.sideCount);
    if (side < 4 || side > 7) std::abort();
    (void)kin::sceneFromItem(r.lastItem);
    kin::ItemReader reader(content);
    while (reader.next()) {
    }
    return 0;
}
