#include "CalibrationFile.h"

#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "NumberText.h"
#include "ReadingRule.h"
#include "Rounding.h"

namespace kin {

namespace {

// The readers take at most three items, so only the first three lines are kept, each cut to a
// sane length: a huge file or an endless line costs one pass over it and little memory.
constexpr int kLinesKept = 3;
constexpr std::size_t kLineKept = 64 * 1024;
constexpr qint64 kChunk = 64 * 1024;

bool writeLines(const std::string& content) {
    const QString path = calibrationFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(content.data(), static_cast<qint64>(content.size())) != static_cast<qint64>(content.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::string crlf(const std::string& line) { return line + "\r\n"; }

}  // namespace

QString calibrationFilePath() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("Optim_boles.txt"));
}

std::optional<std::string> readCalibrationBytes() {
    QFile file(calibrationFilePath());
    if (QFileInfo(file.fileName()).isDir()) return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    std::string kept;
    int lineEnds = 0;
    std::size_t lineLength = 0;
    char previous = 0;
    while (lineEnds < kLinesKept) {
        const QByteArray chunk = file.read(kChunk);
        if (chunk.isEmpty()) break;
        for (char c : chunk) {
            if (c == '\r' || c == '\n') {
                kept += c;
                if (!(c == '\n' && previous == '\r')) ++lineEnds;  // CR LF is one line end
                lineLength = 0;
            } else if (lineLength++ < kLineKept) {
                kept += c;
            }
            previous = c;
            if (lineEnds >= kLinesKept) break;
        }
    }
    return kept;
}

bool writeLauncherCalibration(int16_t count) {
    return writeLines(crlf(numberText(0.07f)) + crlf(numberText(count)));
}

StartupReading readStartupItems(const std::string& content, bool fileOpened) {
    StartupReading r;
    if (!fileOpened) return r;
    ItemReader reader(content);
    if (!reader.next()) return r;  // item 1, discarded
    auto item2 = reader.next();
    if (!item2) return r;
    r.lastItem = *item2;
    const auto count = toInt16(numericValue(*item2));
    if (!count) return r;  // out of the 16-bit range: a read error
    r.calibratedCount = *count;
    if (*count < 0) return r;  // no cube root of a negative count
    const auto side = toInt16(std::cbrt(static_cast<double>(*count)));
    r.sideCount = side.value_or(0);
    auto item3 = reader.next();
    if (!item3) return r;
    r.lastItem = *item3;
    return r;
}

StartupReading startupReadAndRewrite() {
    const auto bytes = readCalibrationBytes();
    StartupReading r = readStartupItems(bytes.value_or(std::string()), bytes.has_value());
    writeLines(crlf(numberText(int16_t{0})) + crlf(numberText(int16_t{0})));  // a failure is ignored
    return r;
}

bool stampScene(int16_t stateNumber) {
    const auto bytes = readCalibrationBytes();
    if (!bytes) return false;
    ItemReader reader(*bytes);
    const auto item1 = reader.next();
    const auto item2 = reader.next();
    if (!item1 || !item2) return false;
    return writeLines(crlf(*item1) + crlf(*item2) + crlf(numberText(stateNumber)));
}

void deleteCalibrationFile() {
    const QString path = calibrationFilePath();
    // Not forced: a file its owner made read-only stays.
    if (!QFile::exists(path) || !(QFile::permissions(path) & QFileDevice::WriteOwner)) return;
    QFile::remove(path);
}

}  // namespace kin
