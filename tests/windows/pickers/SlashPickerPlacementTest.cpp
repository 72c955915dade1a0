/*
 * Checks the arithmetic that places the slash pickers, with plain rectangles and no windows. The y
 * axis points up, so an origin is a bottom-left corner and "below" means a smaller y. Both
 * placement functions take an anchor rectangle, use the pointer when it is zero, and then hold the
 * panel in the visible area, each with its own margins and edges.
 */
#include "windows/pickers/SlashPickerPlacement.h"

#include <gtest/gtest.h>

using namespace SlashPickerPlacement;

namespace {

const Rect visible(0, 25, 1440, 875);
const Rect caret(500, 300, 2, 18);
const Point pointer{700, 600};

} // namespace

TEST(SlashPickerPlacementTest,
     TheReminderDropdownHangsFromTheCaretAndKeepsItsSidesAndBottomOnScreen)
{
    // The left edge is 20 points left of the caret, and the top edge 20 points above the caret's
    // y: 300 + 20 - 240 = 80.
    EXPECT_EQ(reminderFrame(caret, pointer, visible, reminderFallbackSize),
              Rect(480, 80, 272.04999999999995, 240));
    EXPECT_EQ(reminderFrame(Rect(), pointer, visible, reminderFallbackSize).origin,
              (Point{680, 380}))
        << "the zero rectangle means the pointer";

    const Size size{272, 240};
    struct Case
    {
        Rect anchor;
        Point origin;
    };
    // Without clamping, the first three would give x = -15, x = 1410 and y = -120. The right limit
    // is 1440 - 272 = 1168.
    const Case cases[] = {
        {Rect(5, 300, 2, 18), {0, 80}},       // held at the left edge
        {Rect(1430, 300, 2, 18), {1168, 80}}, // held at the right edge
        {Rect(500, 100, 2, 18), {480, 25}},   // the bottom edge stays at the visible bottom
        {Rect(500, 1000, 2, 18), {480, 780}}, // the top edge is not held
    };
    for (const Case &c : cases)
        EXPECT_EQ(reminderFrame(c.anchor, pointer, visible, size).origin, c.origin)
            << c.anchor.x() << ", " << c.anchor.y();
    EXPECT_EQ(reminderFrame(Rect(5, 100, 2, 18), pointer, std::nullopt, size).origin,
              (Point{-15, -120}))
        << "no screen, no clamping";
}

TEST(SlashPickerPlacementTest, APanelGoesBelowTheCaretOrAboveItAndStaysFourPointsInside)
{
    const Size embed{292, 390};
    // Below the caret the panel would start at 300 - 6 - 390 = -96, under the visible bottom of
    // 25, so it goes to 318 + 6 = 324.
    EXPECT_EQ(besideCaret(caret, pointer, visible, embed), Rect(500, 324, 292, 390))
        << "no room below: 6 points above the caret's top";
    EXPECT_EQ(besideCaret(Rect(500, 700, 2, 18), pointer, visible, embed).origin, (Point{500, 304}))
        << "6 points below the caret's bottom";
    EXPECT_EQ(besideCaret(Rect(1400, 700, 2, 18), pointer, visible, embed).x(), 1144)
        << "4 points from the right edge";
    EXPECT_EQ(besideCaret(Rect(500, 950, 2, 18), pointer, visible, embed).y(), 506)
        << "4 points from the top";
    EXPECT_EQ(besideCaret(Rect(), pointer, visible, embed).origin, (Point{700, 204}))
        << "the top-left corner 6 points below the pointer";
    // The upper bounds are 200 - 4 - 292 = -96 and 200 - 4 - 390 = -194, so the panel sticks out
    // at the left and the bottom.
    EXPECT_EQ(besideCaret(caret, pointer, Rect(0, 0, 200, 200), embed).origin, (Point{-96, -194}))
        << "an area smaller than the panel: the upper bounds win";
}

TEST(SlashPickerPlacementTest, TheFolderPanelGrowsByRowsUpToTwelve)
{
    // From one folder on, the height is 74 plus 32 for each folder, so ten give 394, where it
    // stops. No folders give 66, which is not on that line.
    const std::pair<int, double> cases[] = {{0, 66},   {1, 106},  {3, 170},
                                            {10, 394}, {11, 394}, {25, 394}};
    for (const auto &[folders, height] : cases)
        EXPECT_EQ(folderPanelHeight(folders), height) << folders << " folders";
}
