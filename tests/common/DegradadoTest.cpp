#include <gtest/gtest.h>

#include "common/Degradado.h"

namespace {
std::array<int, 3> Rgb(ColorBGR c) { return {int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)}; }
}  // namespace

TEST(Degradado, NeitherEndQuiteReachesItsColour) {
    const auto c = ColoresDegradado(217, 0xffffff, 0xd9934c);
    ASSERT_EQ(c.size(), 217u);
    EXPECT_EQ(Rgb(c.front()), (std::array<int, 3>{253, 253, 253}));
    EXPECT_EQ(Rgb(c.back()), (std::array<int, 3>{75, 146, 216}));
}

TEST(Degradado, TermsAreTruncatedSeparately) {
    // 3 bands from 0x000001 (red 1) to 0x000002 (red 2): 1*2/3 + 2*0/3 = 0, 1*1/3 + 2*1/3 = 0, 0 + 2*2/3 = 1.
    const auto c = ColoresDegradado(3, 0x000001, 0x000002);
    EXPECT_EQ(c, (std::vector<ColorBGR>{0, 0, 1}));
}

TEST(Degradado, AnEmptyBoxHasNoBands) {
    EXPECT_TRUE(ColoresDegradado(0, 0xffffff, 0).empty());
    EXPECT_TRUE(ColoresDegradado(-5, 0xffffff, 0).empty());
}
