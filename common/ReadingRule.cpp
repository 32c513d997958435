#include "ReadingRule.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace kin {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

double numericValue(std::string_view item) {
    // Drop the blanks first: they are ignored anywhere inside the number.
    std::string s;
    s.reserve(item.size());
    for (char c : item)
        if (!isBlank(c) && c != '\r' && c != '\n') s += c;

    // Copy the numeric part in the one form from_chars reads, which rounds correctly: "3.00000"
    // must be exactly 3 and "12.50000" exactly the tie 12.5.
    std::string number;
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    // Decimal order of the leading digit, for telling an overflow from an underflow.
    long long order = 0;
    bool anyDigit = false;
    for (; i < s.size() && isDigit(s[i]); ++i) {
        anyDigit = true;
        if (number.empty() && s[i] == '0') continue;
        number += s[i];
        ++order;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        if (number.empty()) number += '0';
        number += '.';
        for (; i < s.size() && isDigit(s[i]); ++i) {
            anyDigit = true;
            if (number == "0." && s[i] == '0') --order;
            number += s[i];
        }
    }
    if (!anyDigit || number.empty() || number == "0.") return 0.0;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        for (; j < s.size() && isDigit(s[j]); ++j)
            if (exponent < 100000) exponent = exponent * 10 + (s[j] - '0');
        if (expNegative) exponent = -exponent;
    }
    number += 'e' + std::to_string(exponent);

    double value = 0.0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc::result_out_of_range)
        value = order + exponent > 0 ? HUGE_VAL : 0.0;
    return negative ? -value : value;
}

std::optional<std::string> ItemReader::next() {
    if (pos_ >= content_.size()) return std::nullopt;
    std::size_t end = pos_;
    while (end < content_.size() && content_[end] != '\r' && content_[end] != '\n') ++end;
    std::string_view line(content_.data() + pos_, end - pos_);
    // Consume the line end: CR LF, or a lone LF or CR.
    pos_ = end;
    if (pos_ < content_.size() && content_[pos_] == '\r') ++pos_;
    if (pos_ < content_.size() && content_[pos_] == '\n') ++pos_;

    std::size_t start = 0;
    while (start < line.size() && isBlank(line[start])) ++start;
    line.remove_prefix(start);
    const auto comma = line.find(',');
    if (comma != std::string_view::npos) line = line.substr(0, comma);
    return std::string(line);
}

}  // namespace kin
