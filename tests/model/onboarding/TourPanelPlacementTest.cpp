#include "model/onboarding/TourPanelPlacement.h"

#include <gtest/gtest.h>

namespace {

using Edge = OnboardingCalloutArrow::Edge;
const Rect visible(0, 0, 1440, 875);
const Size callout(326, 168);

} // namespace

TEST(TourPanelPlacementTest, TheTrayCalloutStandsLeftOfTheMenuAndBelowTheItem)
{
    struct Case
    {
        const char *name;
        Rect item;
        double right;
        double top;
    };
    const Case cases[] = {
        // Far from the right edge: 8 left of the item, its top 160 below the item's bottom.
        {"room", Rect(900, 875, 24, 24), 900 - 8, 875 - 160},
        // Within 300 of the right edge: as if the menu started 300 from it.
        {"near the edge", Rect(1400, 875, 24, 24), 1440 - 300 - 8, 875 - 160},
        // At the bottom the offsets mirror: the bottom 160 above the item's top.
        {"bottom tray", Rect(900, 0, 24, 24), 900 - 8, 24 + 160 + 168},
    };
    for (const Case &c : cases) {
        const auto placed = TourPanelPlacement::besideTrayItem(callout, c.item, visible);
        EXPECT_EQ(placed.panelSize, (Size{333, 168})) << c.name;
        EXPECT_DOUBLE_EQ(placed.origin.x + placed.panelSize.width, c.right) << c.name;
        EXPECT_DOUBLE_EQ(placed.origin.y + placed.panelSize.height, c.top) << c.name;
        EXPECT_EQ(placed.arrow, (OnboardingCalloutArrow{Edge::Trailing, 34})) << c.name;
    }
    // A menu wider than 300 points keeps the callout clear of it.
    const auto wide = TourPanelPlacement::besideTrayItem(callout, Rect(1400, 875, 24, 24), visible,
                                                         Rect(1046, 500, 394, 375));
    EXPECT_DOUBLE_EQ(wide.origin.x + wide.panelSize.width, 1046 - 8);
    // Pushed off the left or the bottom it stops 8 inside.
    const auto cramped =
        TourPanelPlacement::besideTrayItem(callout, Rect(100, 276, 24, 24), Rect(0, 0, 1440, 300));
    EXPECT_EQ(cramped.origin, (Point{8, 8}));
}

TEST(TourPanelPlacementTest, WithoutAnItemFrameTheCalloutStandsBesideTheOpenMenu)
{
    const auto placed = TourPanelPlacement::besideMenu(callout, Rect(1000, 400, 220, 460), visible);
    EXPECT_DOUBLE_EQ(placed.origin.x + placed.panelSize.width, 1000 - 8);
    EXPECT_DOUBLE_EQ(placed.origin.y + placed.panelSize.height, 860);
    EXPECT_EQ(placed.arrow.edge, Edge::Trailing);
}

TEST(TourPanelPlacementTest, ThePopoverCalloutPointsAtItsToolbarOrGrid)
{
    using Step = OnboardingStep;
    const Rect popover(500, 200, 300, 500);
    const auto toolbar =
        TourPanelPlacement::besidePopover(callout, popover, visible, Step::NoteToolbar);
    EXPECT_EQ(toolbar.origin.x, 814);
    EXPECT_EQ(toolbar.arrow.edge, Edge::Leading);
    EXPECT_DOUBLE_EQ(toolbar.origin.y + 168 - toolbar.arrow.position, 700 - 32);
    const auto grid =
        TourPanelPlacement::besidePopover(callout, popover, visible, Step::InsertObjects);
    EXPECT_DOUBLE_EQ(grid.origin.y + 168 - grid.arrow.position, 700 - 238);
    // Once the popover told where its grid stands, the arrow points there.
    const auto reported =
        TourPanelPlacement::besidePopover(callout, popover, visible, Step::InsertObjects, 171.5);
    EXPECT_DOUBLE_EQ(reported.origin.y + 168 - reported.arrow.position, 700 - 171.5);

    // Near the right edge it goes left, its arrow on its right edge.
    const auto left = TourPanelPlacement::besidePopover(callout, Rect(1100, 200, 300, 500), visible,
                                                        Step::NoteToolbar);
    EXPECT_EQ(left.origin.x, 1100 - 14 - 333);
    EXPECT_EQ(left.arrow.edge, Edge::Trailing);

    // Pushed inside at the top, the arrow still measures from the top edge to the anchor.
    const auto high = TourPanelPlacement::besidePopover(callout, Rect(500, 380, 300, 495), visible,
                                                        Step::NoteToolbar);
    EXPECT_EQ(high.origin.y, 875 - 168);
    EXPECT_DOUBLE_EQ(high.arrow.position, 875 - (875 - 32));
}

TEST(TourPanelPlacementTest, TheFanCalloutRisesAboveTheFanOrTheScreensMiddle)
{
    const Rect fan(200, 100, 800, 500);
    const Point overview = TourPanelPlacement::fanCallout(
        callout, fan, visible, OnboardingStep::FanMode, OnboardingFanLessonPhase::Overview);
    EXPECT_DOUBLE_EQ(overview.x, 600 - 163);
    EXPECT_NEAR(overview.y - fan.midY(), 193.33, 1e-9);
    const Point jot = TourPanelPlacement::fanCallout(callout, fan, visible, OnboardingStep::FanMode,
                                                     OnboardingFanLessonPhase::QuickJot);
    EXPECT_NEAR(jot.y - fan.midY(), 197.33, 1e-9);

    // No Fan: centred on the screen, above its middle; the top keeps it 8 inside.
    const Point screen =
        TourPanelPlacement::fanCallout(callout, std::nullopt, visible, OnboardingStep::FanMode,
                                       OnboardingFanLessonPhase::QuickJot);
    EXPECT_DOUBLE_EQ(screen.x, 720 - 163);
    EXPECT_NEAR(screen.y - 437.5, 197.33, 1e-9);
    const Point high =
        TourPanelPlacement::fanCallout(callout, Rect(0, 600, 1440, 275), visible,
                                       OnboardingStep::FanMode, OnboardingFanLessonPhase::Overview);
    EXPECT_DOUBLE_EQ(high.y, 875 - 168 - 8);

    // Off the Fan step it stands at the Fan's left, 16 % in, held between 60 and 150.
    EXPECT_DOUBLE_EQ(TourPanelPlacement::fanCallout(callout, fan, visible,
                                                    OnboardingStep::SpringMouseover,
                                                    OnboardingFanLessonPhase::Overview)
                         .x,
                     200 + 128);
    EXPECT_DOUBLE_EQ(TourPanelPlacement::fanCallout(callout, Rect(200, 100, 200, 500), visible,
                                                    OnboardingStep::SpringMouseover,
                                                    OnboardingFanLessonPhase::Overview)
                         .x,
                     260);
}

TEST(TourPanelPlacementTest, ThePrefsCalloutOverlapsTheWindowsRightEdgeOrFindsRoom)
{
    struct Case
    {
        const char *name;
        std::optional<Rect> window;
        OnboardingStep step;
        Point origin;
    };
    const Case cases[] = {
        {"no window", std::nullopt, OnboardingStep::Icons, {1440 - 326 - 20, 875 - 168 - 20}},
        {"room on the right",
         Rect(300, 100, 700, 660),
         OnboardingStep::Icons,
         {1000 - 28, 760 - 290}},
        {"middle on shortcuts",
         Rect(300, 100, 700, 660),
         OnboardingStep::Shortcuts,
         {972, 430 - 84}},
        {"goes left", Rect(700, 100, 700, 660), OnboardingStep::Icons, {700 - 326 - 12, 470}},
        {"neither side",
         Rect(200, 100, 1100, 660),
         OnboardingStep::Icons,
         {std::min(1440 - 326 - 16, 1300 - 326 - 20), 470}},
        {"note design",
         Rect(300, 100, 700, 660),
         OnboardingStep::DefaultStyle,
         {593, 760 - 168 - 52}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TourPanelPlacement::prefsCallout(callout, c.window, visible, c.step), c.origin)
            << c.name;
    }
}

TEST(TourPanelPlacementTest, TheSpringCalloutStandsOnTheSideAwayFromTheScreensMiddle)
{
    const Rect bubble(40, 400, 53, 53);
    const auto left = TourPanelPlacement::besideSpring(callout, bubble, bubble, true, visible);
    EXPECT_EQ(left.arrow.edge, Edge::Leading);
    EXPECT_EQ(left.origin.x, 93 + 14);
    EXPECT_DOUBLE_EQ(left.origin.y + 168 - left.arrow.position, bubble.midY());
    const Rect hint(1400, 400, 8, 80);
    const auto right = TourPanelPlacement::besideSpring(callout, hint, hint, false, visible);
    EXPECT_EQ(right.arrow.edge, Edge::Trailing);
    EXPECT_EQ(right.origin.x, 1400 - 6 - 333);
    // Exactly centred counts as the left half.
    const Rect middle(720 - 26.5, 400, 53, 53);
    EXPECT_EQ(TourPanelPlacement::besideSpring(callout, middle, middle, true, visible).arrow.edge,
              Edge::Leading);

    // No room on either side: above, unless there is no room above and room below.
    const Rect wide(100, 300, 1240, 100);
    const auto above = TourPanelPlacement::besideSpring(callout, wide, wide, true, visible);
    EXPECT_EQ(above.arrow.edge, Edge::Bottom);
    EXPECT_EQ(above.origin.y, 400 + 14);
    EXPECT_EQ(above.panelSize, (Size{326, 175}));
    const Rect top(100, 700, 1240, 100);
    EXPECT_EQ(TourPanelPlacement::besideSpring(callout, top, top, true, visible).arrow.edge,
              Edge::Top);

    // Nothing stands for the Spring: centred, 12 inside a frame too small for it.
    EXPECT_EQ(TourPanelPlacement::centredIn(callout, visible), (Point{720 - 163, 437.5 - 84}));
    EXPECT_EQ(TourPanelPlacement::centredIn(callout, Rect(0, 0, 300, 150)), (Point{12, 12}));
}

TEST(TourPanelPlacementTest, TheJotCalloutHangsUnderTheBarPointingUpAtIt)
{
    struct Case
    {
        const char *name;
        std::optional<Rect> bar;
        Point origin;
        double arrow;
    };
    const Case cases[] = {
        // Its top edge 4 under the bar's field, 39.27 above the bar window's bottom.
        {"bar", Rect(420, 600, 600, 120), {720 - 163, 600 + 39.27 - 4 - 175}, 163},
        // A bar at the left edge: the callout stays 12 inside, its arrow still under the bar.
        {"bar at the edge", Rect(-100, 600, 400, 120), {12, 600 + 39.27 - 4 - 175}, 100 - 12},
        // A bar near the bottom: the callout is lifted 12 inside and overlaps it.
        {"bar low", Rect(420, 0, 600, 120), {720 - 163, 12}, 163},
        // No bar: 28% of the height and 70 points below the top of the screen's middle.
        {"no bar", std::nullopt, {720 - 163, 875 - 0.28 * 875 - 70 - 4 - 175}, 163},
    };
    for (const Case &c : cases) {
        const auto placed = TourPanelPlacement::underJotBar(callout, c.bar, visible);
        EXPECT_EQ(placed.panelSize, (Size{326, 175})) << c.name;
        EXPECT_NEAR(placed.origin.x, c.origin.x, 1e-9) << c.name;
        EXPECT_NEAR(placed.origin.y, c.origin.y, 1e-9) << c.name;
        EXPECT_EQ(placed.arrow.edge, Edge::Top) << c.name;
        EXPECT_NEAR(placed.arrow.position, c.arrow, 1e-9) << c.name;
    }
    // A screen too small for the callout keeps it at the low margins.
    const auto cramped = TourPanelPlacement::underJotBar(callout, std::nullopt, Rect(0, 0, 200, 100));
    EXPECT_EQ(cramped.origin, (Point{12, 12}));
}
