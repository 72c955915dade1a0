#include "model/previews/minis/SideEchoPlacement.h"

#include <gtest/gtest.h>
#include <limits>

TEST(SideEchoPlacementTest, FractionIsClampedAndNotANumberCountsAsLeft)
{
    EXPECT_EQ(SideEchoPlacement::fraction(-0.5), 0);
    EXPECT_EQ(SideEchoPlacement::fraction(0.25), 0.25);
    EXPECT_EQ(SideEchoPlacement::fraction(3), 1);
    EXPECT_EQ(SideEchoPlacement::fraction(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(SideEchoPlacementTest, OnlyFileIconsOverhang)
{
    using Kind = StructuredCardPreview::Kind;
    EXPECT_EQ(SideEchoPlacement::overhang(Kind::fileEmbed), 16);
    EXPECT_EQ(SideEchoPlacement::overhang(Kind::image), 0);
    EXPECT_EQ(SideEchoPlacement::overhang(Kind::folderShortcut), 0);
}

TEST(SideEchoPlacementTest, CentreGoesToTheFractionInsideTheCard)
{
    struct Case
    {
        double width, miniWidth, fraction, overhang, x;
    };
    const Case cases[] = {
        {300, 100, 0, 0, 0},      // left edge
        {300, 100, 1, 0, 200},    // right edge
        {300, 100, 0.5, 0, 100},  // centred
        {300, 100, 0.25, 0, 25},  // centre at 75
        {300, 70, 0, 16, -16},    // a file icon stands out on the left
        {300, 70, 1, 16, 246},    // and on the right
        {300, 70, 0.95, 16, 246}, // 285 - 35 = 250, bounded by 230 + 16
        {100, 150, 0.9, 0, 0},    // wider than the card: stays at the left
        {100, 150, 0, 16, -16},   // with overhang: from -16 ...
        {100, 150, 1, 16, 16},    // ... to 16
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(SideEchoPlacement::leadingX(c.width, c.miniWidth, c.fraction, c.overhang),
                         c.x)
            << c.width << " " << c.miniWidth << " " << c.fraction << " " << c.overhang;
    }
}
