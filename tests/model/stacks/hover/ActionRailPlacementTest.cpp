/*
 * Checks where the action rail stands beside a pile. place chooses the side from the room on both
 * sides, the preference and the side already shown, and frameOnSide computes the frame for a given
 * side. clearance then measures how far that rail must move to miss a note's title rail, and
 * movedOutward applies the distance. In these coordinates y grows upward, so a pile's top is y
 * plus height.
 */
#include "model/stacks/hover/ActionRailPlacement.h"

#include <gtest/gtest.h>

namespace {

const Rect railPlacementScreen{0, 0, 1440, 875};
constexpr double fourChips = 160;

} // namespace

TEST(ActionRailPlacementTest, TheRailTakesTheSideThatFitsElseTheOneWithMoreRoom)
{
    const Rect narrow{0, 0, 1000, 800};
    // A side's room is the gap between the pile and the visible edge. 40 points count as a fit
    // although the rail then starts at -5.5; 30 do not. When neither side fits, the larger gap
    // wins: for a pile from 25 to 985 in a width of 1000 that is 25 on the left against 15. Equal
    // gaps, even negative ones, leave the preferred side.
    const struct
    {
        Rect pile;
        Rect visible;
        bool preferLeft;
        bool expectedLeft;
        const char *what;
    } cases[] = {
        {{30, 200, 910, 400},
         railPlacementScreen,
         true,
         false,
         "30 from the left edge, 500 from the right"},
        {{40, 200, 300, 400}, railPlacementScreen, true, true, "both fit: the preferred left"},
        {{40, 200, 300, 400}, railPlacementScreen, false, false, "both fit: the preferred right"},
        {{1000, 200, 420, 400}, railPlacementScreen, false, true, "only the left fits"},
        {{-10, 100, 1000, 400}, narrow, true, false, "neither fits, the left band off screen"},
        {{20, 100, 990, 400}, narrow, false, true, "neither fits, the right band off screen"},
        {{25, 100, 960, 400}, narrow, false, true, "neither fits, more room on the left"},
        {{20, 100, 960, 400}, narrow, false, false, "equal room keeps the preferred right"},
        {{20, 100, 960, 400}, narrow, true, true, "equal room keeps the preferred left"},
        {{-100, 100, 1200, 400}, narrow, false, false, "both bands off screen keep the right"},
        {{-100, 100, 1200, 400}, narrow, true, true, "both bands off screen keep the left"},
    };
    for (const auto &c : cases) {
        // No side is shown yet, so the choice rests on room and preference alone.
        const ActionRailPlacement::Placement placed =
            ActionRailPlacement::place(c.pile, c.visible, fourChips, c.preferLeft, std::nullopt);
        EXPECT_EQ(placed.onLeft, c.expectedLeft) << c.what;
        // The rail is 40 wide and stands 5.5 from the pile, hence 45.5 to the left of it.
        EXPECT_EQ(placed.frame.x(), c.expectedLeft ? c.pile.minX() - 45.5 : c.pile.maxX() + 5.5)
            << c.what;
        EXPECT_EQ(placed.frame.size, (Size{40, fourChips})) << c.what;
    }
}

TEST(ActionRailPlacementTest, AShownRailKeepsItsSideWhile33PointsStayOnScreen)
{
    // The left side fits from a pile 40 points in; the right always fits here.
    const struct
    {
        double pileMinX;
        std::optional<bool> shownSide;
        bool expectedLeft;
        const char *what;
    } cases[] = {
        {40.5, true, true, "35 of 40 points on screen keep the left"},
        {37.5, true, false, "32 points: re-sided by the fit rules"},
        {40.5, std::nullopt, false, "a hidden rail takes the preferred side"},
        {200, false, false, "a shown right rail stays right"},
    };
    // The preference passed is right, so a rail on the left can only come from the side already
    // shown. At 40.5 it starts at -5 and keeps 35 points on screen; at 37.5 it starts at -8 and
    // keeps 32, below the limit of 33.
    for (const auto &c : cases) {
        const Rect pile{c.pileMinX, 200, 300, 400};
        const ActionRailPlacement::Placement placed =
            ActionRailPlacement::place(pile, railPlacementScreen, fourChips, false, c.shownSide);
        EXPECT_EQ(placed.onLeft, c.expectedLeft) << c.what;
        EXPECT_EQ(placed.frame, ActionRailPlacement::frameOnSide(c.expectedLeft, pile,
                                                                 railPlacementScreen, fourChips))
            << c.what;
    }

    // A side change fades out from where the rail stands on its present side.
    const Rect pile{37.5, 200, 300, 400};
    const ActionRailPlacement::Placement resided =
        ActionRailPlacement::place(pile, railPlacementScreen, fourChips, false, true);
    // The new frame is on the right, but this one still describes the left side: x is 37.5 - 45.5
    // = -8 and y is 600 - 1 - 160 = 439.
    EXPECT_EQ(resided.shownSideFrame, Rect(-8, 439, 40, fourChips));
}

TEST(ActionRailPlacementTest, TheTopFollowsThePileInsideTheVisibleFrame)
{
    // The rail hangs 1 point below the pile's top and is then kept 2 points inside the visible
    // frame. For the low pile, 50 - 1 - 160 = -111 is raised to 2. In the last row the rail is
    // taller than the visible frame, so both limits cannot hold and the bottom one wins: 40 + 2 =
    // 42.
    const struct
    {
        Rect pile;
        Rect visible;
        double height;
        double expectedY;
        const char *what;
    } cases[] = {
        {{200, 200, 300, 400},
         railPlacementScreen,
         fourChips,
         599 - fourChips,
         "1 point below the pile's top"},
        {{200, 200, 300, 400}, railPlacementScreen, 197, 599 - 197, "five chips, top kept"},
        {{200, 500, 300, 500},
         railPlacementScreen,
         fourChips,
         873 - fourChips,
         "a pile above the visible frame: 2 points below its top"},
        {{200, -300, 300, 350},
         railPlacementScreen,
         fourChips,
         2,
         "a low pile: 2 points above the bottom"},
        {{200, 0, 300, 120},
         {0, 40, 1440, 150},
         fourChips,
         42,
         "a visible frame lower than the rail: 2 points above its bottom"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ActionRailPlacement::frameOnSide(true, c.pile, c.visible, c.height).y(),
                  c.expectedY)
            << c.what;
}

// A note's title rail beside the pile: the stack's rail moves out just clear of it, on either
// side, to the whole point past it, and moves where it fades out from only while it keeps its
// side.
TEST(ActionRailPlacementTest, ARailMovesOutJustClearOfATitleRailItMeets)
{
    const Rect left{454.5, 339, 40, 160};
    const Rect right{805.5, 339, 40, 160};
    // The left rail ends at 494.5 and the title rail begins at 455.75. The next whole point
    // outward is 455, so the distance is 39.5 and not 38.75. On the right, the title rail ends at
    // 844.25, which goes up to 845, again 39.5 from 805.5. Without an overlap the distance is 0.
    const struct
    {
        Rect rail;
        bool onLeft;
        Rect titleRail;
        double expected;
        const char *what;
    } cases[] = {
        {left, true, {455.75, 374.5, 46, 121.5}, 39.5, "over the title rail on the left"},
        {right, false, {798.25, 374.5, 46, 121.5}, 39.5, "over the title rail on the right"},
        {left, true, {455.75, 100, 46, 121.5}, 0, "the title rail lower down"},
        {left, true, {805.5, 374.5, 46, 121.5}, 0, "the title rail on the other side"},
    };
    for (const auto &c : cases) {
        const double distance = ActionRailPlacement::clearance(c.rail, c.onLeft, c.titleRail);
        EXPECT_DOUBLE_EQ(distance, c.expected) << c.what;
        // The same rail as both frame and shown side frame means the side is kept, so both must
        // move together.
        const ActionRailPlacement::Placement moved =
            ActionRailPlacement::movedOutward({c.rail, c.onLeft, c.rail}, distance);
        EXPECT_FALSE(moved.frame.intersects(c.titleRail)) << c.what;
        EXPECT_EQ(moved.shownSideFrame, moved.frame) << c.what;
    }
    const Rect otherSide = right;
    // The two frames differ here, as during a change of side: the new place moves out by 20 while
    // the old one stays put.
    const ActionRailPlacement::Placement changing =
        ActionRailPlacement::movedOutward({left, true, otherSide}, 20);
    EXPECT_EQ(changing.frame, left.offsetBy(-20, 0));
    EXPECT_EQ(changing.shownSideFrame, otherSide) << "it fades out from where it stands";
}
