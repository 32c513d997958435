#include "ReadingRule.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(NumericValue, LongestLeadingNumericPart) {
    const std::pair<const char*, double> cases[] = {
        {"2abc", 2}, {"2.0", 2}, {"", 0}, {"abc", 0}, {" 250", 250}, {".07", 0.07}, {"-3", -3}, {"1 2", 12},
        {"100000", 100000}, {"3,4", 3}, {"1.5E2", 150}, {"7x", 7}, {"-", 0}, {".", 0}, {"2.", 2}};
    for (auto [text, value] : cases) EXPECT_DOUBLE_EQ(kin::numericValue(text), value) << '"' << text << '"';
}

TEST(NumericValue, RoundsCorrectlySoWholeNumbersAndTiesStayExact) {
    // The value is compared with 2 and 3 and rounded ties to even: a near miss changes the scene
    // or the count.
    const std::pair<const char*, double> cases[] = {
        {"3.00000", 3}, {"2.00000000000", 2}, {"12.50000", 12.5}, {"166.50000", 166.5}, {"1.15", 1.15},
        {"0.3e1", 3}, {"30e-1", 3}, {"1e400", HUGE_VAL}, {"-1e400", -HUGE_VAL}, {"1e-400", 0}};
    for (auto [text, value] : cases) EXPECT_EQ(kin::numericValue(text), value) << '"' << text << '"';
    EXPECT_EQ(kin::numericValue("1" + std::string(400, '0')), HUGE_VAL);
    EXPECT_EQ(kin::numericValue("0." + std::string(400, '0') + "1"), 0);
}

TEST(ItemReader, OneItemPerLineBlanksSkippedEndsAtComma) {
    kin::ItemReader r(" .07\r\n 250, rest\r\n\r\nlast");
    EXPECT_EQ(r.next(), ".07");
    EXPECT_EQ(r.next(), "250");
    EXPECT_EQ(r.next(), "");
    EXPECT_EQ(r.next(), "last");
    EXPECT_EQ(r.next(), std::nullopt) << "reading past the end is an error";
}

TEST(ItemReader, LoneLineFeedsAndEmptyContent) {
    kin::ItemReader lf("a\nb\n");
    EXPECT_EQ(lf.next(), "a");
    EXPECT_EQ(lf.next(), "b");
    EXPECT_EQ(lf.next(), std::nullopt);
    kin::ItemReader empty("");
    EXPECT_EQ(empty.next(), std::nullopt);
}

}  // namespace
