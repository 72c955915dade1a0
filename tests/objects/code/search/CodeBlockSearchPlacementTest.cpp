/*
 * Checks where a panel opens beside a note, using a table of rectangles and a second test for NaN
 * input. The expected numbers use a y axis that grows upwards.
 */
#include "objects/code/search/CodeBlockSearchPlacement.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

struct PlacementCase
{
    const char *what;
    Rect note;
    Size panel;
    Rect visible;
    Point origin;
};

} // namespace

TEST(CodeBlockSearchPlacementTest, BesideTheNoteOrCentred)
{
    const Rect screen(0, 0, 1440, 875);
    const Size panel{360, 320};
    // In the first row x is 100 + 300 + 59 = 459, and level tops give y = 300 + 400 - 320 = 380.
    // On the left x is 1000 - 59 - 360 = 581. Vertically a margin of 8 applies, so 580 is held
    // down to 875 - 320 - 8 = 547. When the panel cannot fit, the top limit wins: 300 - 320 - 8 =
    // -28.
    const PlacementCase cases[] = {
        {"right of the note past its rail, tops level", Rect(100, 300, 300, 400), panel, screen,
         {459, 380}},
        {"no room on the right: left", Rect(1000, 300, 300, 400), panel, screen, {581, 380}},
        {"right edge exactly reached stays right", Rect(700, 300, 321, 400), panel, screen,
         {1080, 380}},
        {"no room on either side: centred", Rect(50, 100, 1300, 600), panel, screen,
         {540, 277.5}},
        {"note above the screen's top", Rect(100, 500, 300, 400), panel, screen, {459, 547}},
        {"note below the screen's bottom", Rect(100, -200, 300, 400), panel, screen, {459, 8}},
        {"panel taller than the screen keeps its top on it", Rect(100, 0, 300, 300), panel,
         Rect(0, 0, 1440, 300), {459, -28}},
        {"a second screen to the right", Rect(2000, 200, 400, 500), panel,
         Rect(1440, 0, 1920, 1080), {2459, 380}},
    };
    for (const PlacementCase &c : cases)
        EXPECT_EQ(CodeBlockSearchPlacement::originBeside(c.note, c.panel, c.visible), c.origin)
            << c.what;
}

TEST(CodeBlockSearchPlacementTest, NoOriginFromFramesThatAreNotFinite)
{
    // NaN makes ordered comparisons false, so the result has to be an empty optional rather than a
    // point computed from it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(CodeBlockSearchPlacement::originBeside(Rect(nan, 300, 300, 400), {360, 320},
                                                     Rect(0, 0, 1440, 875)),
              std::nullopt);
    EXPECT_EQ(CodeBlockSearchPlacement::originBeside(Rect(100, 300, 300, 400), {360, nan},
                                                     Rect(0, 0, 1440, 875)),
              std::nullopt);
}
