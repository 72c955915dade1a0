/*
 * Checks the measures and colors of the library window's bands and lines. Heights follow from the
 * top inset, rectangles from the width and the inset, and colors from a dark flag. The functions
 * are called with plain values, so no order or setup matters.
 */
#include "library/window/LibraryChromeBackdrop.h"

#include <gtest/gtest.h>
#include <limits>

namespace Backdrop = LibraryChromeBackdrop;

TEST(LibraryChromeBackdropTest, TheSidebarBandKeepsAFloorWhileTheContentBandFollowsTheInset)
{
    struct Case
    {
        double inset, sidebar, content;
    };
    // The content band is the inset plus 10. The sidebar band is the inset minus 8 but at least
    // 50, so 58 still gives 50 and 59 is the first to give more.
    const Case cases[] = {
        {52, 50, 62}, {58, 50, 68}, {59, 51, 69}, {80, 72, 90}, {0, 50, 10},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Backdrop::sidebarBandHeight(c.inset), c.sidebar) << c.inset;
        EXPECT_EQ(Backdrop::contentBandHeight(c.inset), c.content) << c.inset;
    }
    // Comparisons with NaN are false, so the floor has to win explicitly or NaN would spread into
    // the layout.
    EXPECT_EQ(Backdrop::sidebarBandHeight(std::numeric_limits<double>::quiet_NaN()), 50);
}

TEST(LibraryChromeBackdropTest, BandsLeaveTheDividersPointAndTheHairlineStopsShortOfTheEdge)
{
    // The sidebar ends at 280 and the content starts at 281, leaving one point for the divider:
    // 1100 - 281 = 819. The hairline is one point shorter, 818, and lies at the inset.
    const Backdrop::Bands bands = Backdrop::bands(1100, 52);
    EXPECT_EQ(bands.sidebar, Rect(0, 0, 280, 50));
    EXPECT_EQ(bands.content, Rect(281, 0, 819, 62));
    EXPECT_EQ(bands.hairline, Rect(281, 52, 818, 1));
    // Narrower than the sidebar: nothing of the content is left to cover.
    EXPECT_EQ(Backdrop::bands(200, 52).content.width(), 0);
    EXPECT_EQ(Backdrop::bands(200, 52).hairline.width(), 0);
}

TEST(LibraryChromeBackdropTest, LinesAreWhiteInTheDarkAndBlackInTheLight)
{
    struct Case
    {
        bool dark;
        QColor darkening, hairline, divider;
    };
    const Case cases[] = {
        {true, QColor::fromRgbF(0, 0, 0, 0.17f), QColor::fromRgbF(1, 1, 1, 0.09f),
         QColor::fromRgbF(1, 1, 1, 0.06f)},
        {false, QColor::fromRgbF(0, 0, 0, 0), QColor::fromRgbF(0, 0, 0, 0.1f),
         QColor::fromRgbF(0, 0, 0, 0.07f)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Backdrop::sidebarDarkening(c.dark), c.darkening) << c.dark;
        EXPECT_EQ(Backdrop::hairlineColor(c.dark), c.hairline) << c.dark;
        EXPECT_EQ(Backdrop::dividerColor(c.dark), c.divider) << c.dark;
    }
    EXPECT_EQ(Backdrop::sidebarDarkening(false).alpha(), 0) << "no darkening in the light";
}
