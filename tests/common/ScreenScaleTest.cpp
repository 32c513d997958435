#include "ScreenScale.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenScale, WidthBands) {
    const struct { double width; float scale; bool rescaled; } cases[] = {
        {15360, 1, false}, {12000, 0.78125f, true}, {19200, 1.125f, true}, {16000, 1, false},
        {14000, 1, false}, {16001, 1.125f, true}, {13999, 0.78125f, true}};
    for (auto c : cases) {
        const auto s = kin::chooseScreenScale(c.width);
        EXPECT_EQ(s.scale, c.scale) << c.width;
        EXPECT_EQ(s.rescaled, c.rescaled) << c.width;
    }
    EXPECT_DOUBLE_EQ(kin::twipsPerPixel(96), 15);
    EXPECT_DOUBLE_EQ(kin::twipsPerPixel(192), 7.5);
}

}  // namespace
