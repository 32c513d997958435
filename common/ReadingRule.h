#pragma once
// How every reader of the calibration file takes its items: one item per line, leading blanks
// skipped, the item ends at the first comma; the numeric value of an item is that of its longest
// leading numeric part ("2abc" -> 2, "abc" -> 0). Reading past the last line is an error.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kin {

// Numeric value of the longest leading numeric part; blanks inside are ignored, "." is the point.
double numericValue(std::string_view item);

class ItemReader {
public:
    explicit ItemReader(std::string content) : content_(std::move(content)) {}
    // The next item, or nothing once the content is exhausted (the read error).
    std::optional<std::string> next();

private:
    std::string content_;
    std::size_t pos_ = 0;
};

}  // namespace kin
