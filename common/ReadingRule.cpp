#include "ReadingRule.h"

#include <cctype>
#include <cmath>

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

    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

    double mantissa = 0.0;
    int fractionDigits = 0;
    bool anyDigit = false;
    // Accumulate at most a few hundred significant digits; further digits only scale the value.
    int extraScale = 0;
    int significant = 0;
    for (; i < s.size() && isDigit(s[i]); ++i) {
        anyDigit = true;
        if (significant < 30) { mantissa = mantissa * 10 + (s[i] - '0'); if (mantissa > 0) ++significant; }
        else ++extraScale;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        for (; i < s.size() && isDigit(s[i]); ++i) {
            anyDigit = true;
            if (significant < 30) { mantissa = mantissa * 10 + (s[i] - '0'); ++fractionDigits; if (mantissa > 0) ++significant; }
        }
    }
    if (!anyDigit) return 0.0;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        if (j < s.size() && isDigit(s[j])) {
            for (; j < s.size() && isDigit(s[j]); ++j)
                if (exponent < 100000) exponent = exponent * 10 + (s[j] - '0');
            if (expNegative) exponent = -exponent;
        }
    }
    const double value = mantissa * std::pow(10.0, static_cast<double>(exponent + extraScale - fractionDigits));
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
