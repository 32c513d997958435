#pragma once
// The calibration hand-off file Optim_boles.txt, the only channel between the launcher and the
// simulator. It lives in the per-user runtime folder. Every write replaces the whole file
// atomically; every read absorbs errors as described at each function.
#include <cstdint>
#include <optional>
#include <string>

#include <QString>

namespace kin {

// The one place that names the file; both programs use it.
QString calibrationFilePath();

// Launcher, end of the calibration: " .07" and the count, CR LF after each, no third line.
bool writeLauncherCalibration(int16_t count);

struct StartupReading {
    int16_t sideCount = 0;        // rounded cube root of the count read, 0 when it was never computed
    int16_t calibratedCount = 0;  // the count read (0 when it could not be read)
    std::string lastItem;         // the last item read successfully (empty if none)
};

// Simulator start-up: read up to three items, then rewrite the file as " 0", " 0".
// A read failure skips the remaining reads; a failed rewrite is ignored.
StartupReading startupReadAndRewrite();

// The same read on content already in memory (what the start-up does between open and close).
StartupReading readStartupItems(const std::string& content, bool fileOpened);

// Scene window load: copy the first two items and add the state number (1 solid, 2 liquid,
// 3 gas). Skipped when the file is missing or holds fewer than two lines.
bool stampScene(int16_t stateNumber);

// Launcher, when it is left: a missing file is fine; a read-only one is not removed.
void deleteCalibrationFile();

// The bytes of the file, or nothing when it cannot be read (used by the readers above and tests).
std::optional<std::string> readCalibrationBytes();

}  // namespace kin
