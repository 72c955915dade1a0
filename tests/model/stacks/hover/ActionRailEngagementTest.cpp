#include "model/stacks/hover/ActionRailEngagement.h"

#include <gtest/gtest.h>

namespace {

// A shown rail at x 100...140, y 400...560, left of a pile whose title band the pointer leaves
// at x 300.
const Rect engagementRail(100, 400, 40, 160);

ActionRailEngagement::Sample shownRailSample(Point point)
{
    return {.point = point, .railShown = true, .railFrame = engagementRail};
}

} // namespace

TEST(ActionRailEngagement, AHiddenRailIsEngagedOnATitleBandOnly)
{
    std::optional<Point> origin = Point(1, 1);
    bool claimed = false;
    EXPECT_TRUE(
        ActionRailEngagement::isEngaged({.point = {300, 480}, .titleHit = true}, origin, claimed));
    EXPECT_FALSE(origin) << "no corridor toward a hidden rail";
    EXPECT_TRUE(claimed);
    EXPECT_FALSE(ActionRailEngagement::isEngaged({.point = {310, 480}}, origin, claimed));
    EXPECT_FALSE(origin);
    EXPECT_FALSE(claimed);
}

TEST(ActionRailEngagement, TheCorridorFromATitleBandKeepsAShownRail)
{
    std::optional<Point> origin;
    bool claimed = false;
    ActionRailEngagement::Sample onBand = shownRailSample({300, 480});
    onBand.titleHit = true;
    ASSERT_TRUE(ActionRailEngagement::isEngaged(onBand, origin, claimed));

    // Off the band the corridor starts where the pointer is, and the diagonal toward the
    // rail's grown frame stays in it.
    EXPECT_TRUE(ActionRailEngagement::isEngaged(shownRailSample({290, 478}), origin, claimed));
    EXPECT_EQ(origin, Point(290, 478));
    EXPECT_FALSE(claimed);
    EXPECT_TRUE(ActionRailEngagement::isEngaged(shownRailSample({200, 425}), origin, claimed));
    EXPECT_EQ(origin, Point(290, 478)) << "the origin stays while the pointer travels";

    // Out of the triangle the corridor ends for good.
    EXPECT_FALSE(ActionRailEngagement::isEngaged(shownRailSample({200, 380}), origin, claimed));
    EXPECT_FALSE(origin);
    EXPECT_FALSE(ActionRailEngagement::isEngaged(shownRailSample({200, 425}), origin, claimed));
}

TEST(ActionRailEngagement, TheRailZoneAndTheScreenEdge)
{
    std::optional<Point> origin;
    bool claimed = true;
    ActionRailEngagement::Sample inZone = shownRailSample({90, 480});
    inZone.inRailZone = true;
    EXPECT_TRUE(ActionRailEngagement::isEngaged(inZone, origin, claimed));
    EXPECT_FALSE(origin) << "reaching the zone ends the corridor";

    // Pressed against the edge, neither the band nor the corridor holds the rail.
    ActionRailEngagement::Sample atEdge = shownRailSample({300, 480});
    atEdge.titleHit = true;
    atEdge.atRailScreenEdge = true;
    EXPECT_FALSE(ActionRailEngagement::isEngaged(atEdge, origin, claimed));
    ActionRailEngagement::Sample offBandAtEdge = shownRailSample({290, 478});
    offBandAtEdge.atRailScreenEdge = true;
    EXPECT_FALSE(ActionRailEngagement::isEngaged(offBandAtEdge, origin, claimed));
    EXPECT_FALSE(origin);
}

TEST(ActionRailEngagement, AnOpenMenuOrADragRevealHoldsAShownRail)
{
    for (const bool menu : {true, false}) {
        std::optional<Point> origin;
        bool claimed = false;
        ActionRailEngagement::Sample away = shownRailSample({900, 100});
        away.menuTracking = menu;
        away.dragReveal = !menu;
        EXPECT_TRUE(ActionRailEngagement::isEngaged(away, origin, claimed)) << menu;
    }
    std::optional<Point> origin;
    bool claimed = false;
    EXPECT_FALSE(ActionRailEngagement::isEngaged(shownRailSample({900, 100}), origin, claimed));
}
