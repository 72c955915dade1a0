/*
 * Sets up a display list and one shown rail per test, then asks the controller's action rails
 * which display the rail belongs to and whether a point counts as in its zone or pressed against
 * the screen edge. The answers come from the current display list and the rail's drawn frame, so
 * the tests change either one in mid-test and ask again without showing the rail anew.
 */
#include "RailGeometryFixture.h"
#include "model/values/ScreenLayout.h"
#include "stacks/StackController.h"
#include "stacks/chrome/StackActionRails.h"
#include "widgets/stackrail/StackActionRailView.h"

// Where the pointer stands against a shown rail, on the fixture's displays.
class StackRailZonesTest : public RailGeometryFixture
{
protected:
    const ScreenInfo main{{0, 0, 1440, 900}, {0, 0, 1440, 875}, QStringLiteral("main")};
    const ScreenInfo leftOfMain{
        {-1920, 0, 1920, 1080}, {-1920, 0, 1920, 1080}, QStringLiteral("left")};
};

TEST_F(StackRailZonesTest, ARailFlushWithTheScreenEdgeLetsThePointerPressAgainstIt)
{
    screens.screens = {main};
    showRail(true, {0, 300, 40, 160});
    const Point onEdge{0, 380};
    EXPECT_TRUE(controller().stackActionRails().isPointerAtRailScreenEdge(rail(), onEdge));
    EXPECT_FALSE(controller().stackActionRails().isPointerInRailZone(rail(), onEdge));

    // With a display beyond the edge the pointer crosses over: the zone holds it.
    screens.screens = {main, leftOfMain};
    // The left display ends at x 0, where the main one begins, so the rail's edge is no longer an
    // outer edge of the desktop.
    EXPECT_FALSE(controller().stackActionRails().isPointerAtRailScreenEdge(rail(), onEdge));
    EXPECT_TRUE(controller().stackActionRails().isPointerInRailZone(rail(), onEdge));
    EXPECT_EQ(controller().stackActionRails().screenOfActionRail(rail()), main);
    // The rectangle lies wholly on the left display, yet the rail still stands on the main one,
    // and that decides.
    EXPECT_EQ(controller().stackActionRails().screenOfActionRail(rail(), Rect(-300, 300, 40, 160)),
              main);
}

TEST_F(StackRailZonesTest, TheZoneFollowsTheRailWhereItIsDrawnWhileItSlides)
{
    showRail(true, {100, 300, 40, 160});
    // The pointer is 20 points left of the rail at x 100. Once the rail is drawn at x 116 the gap
    // is 36.
    const Point outward{80, 380};
    EXPECT_TRUE(controller().stackActionRails().isPointerInRailZone(rail(), outward));

    // Drawn 16 points toward the pile, the rail's zone no longer reaches the pointer.
    rail().railView().setContentOffset({16, 0});
    EXPECT_EQ(rail().visualFrame(), Rect(116, 300, 40, 160));
    EXPECT_FALSE(controller().stackActionRails().isPointerInRailZone(rail(), outward));
}

TEST_F(StackRailZonesTest, ARailOffEveryDisplayBelongsToTheOneItsRectangleOverlapsMost)
{
    screens.screens = {leftOfMain, main};
    showRail(false, {1700, 300, 40, 160});
    // At x 1700 the rail overlaps neither display, and the first one in the list is expected.
    EXPECT_EQ(controller().stackActionRails().screenOfActionRail(rail()), leftOfMain);
    // With the rail itself off every display the given rectangle decides: 40 of its 100 points, x
    // 1400 to 1440, lie on the main one.
    EXPECT_EQ(controller().stackActionRails().screenOfActionRail(rail(), Rect(1400, 300, 100, 160)),
              main);
    screens.screens.clear();
    EXPECT_EQ(controller().stackActionRails().screenOfActionRail(rail()), std::nullopt);
    EXPECT_FALSE(controller().stackActionRails().isPointerAtRailScreenEdge(rail(), {1740, 380}));
}
