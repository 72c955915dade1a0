/*
 * Pins the rail's placement and hit-testing arithmetic to exact numbers. Coordinates grow upwards,
 * so a note's top is its maxY. The functions build on one another: a side is chosen, the column or
 * row is placed for it, and the panel frame is grown from that by 3 points all round. The
 * remaining tests cover where the pointer counts as on the title, what may cover it, whose drag is
 * under way, and that the code search panel stays clear of the rail.
 */
#include "objects/code/search/CodeBlockSearchPlacement.h"
#include "windows/titlecontrols/TitleRailGeometry.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

const std::optional<Rect> railGeometryWideScreen = Rect(0, 0, 2560, 1440);

TEST(TitleRailGeometryTest, ColumnBesideANote)
{
    const Rect note(500, 300, 300, 400);
    // The column is 40 wide and stands 1.25 off the note: 500 - 1.25 - 40 = 458.75 on the left,
    // 800 + 1.25 = 801.25 on the right.
    EXPECT_EQ(TitleRailGeometry::leftColumnX(note), 458.75);
    EXPECT_EQ(TitleRailGeometry::rightColumnX(note), 801.25);
    EXPECT_EQ(TitleRailGeometry::columnTop(note, false), 695);
    EXPECT_EQ(TitleRailGeometry::columnTop(note, true), 693.5);
    // The column is 115.5 tall and hangs from its top, so its bottom is 695 - 115.5 = 579.5.
    // Growing by 3 on each side gives 576.5 and the size 46 by 121.5.
    EXPECT_EQ(TitleRailGeometry::railPanelFrame(
                  TitleRailGeometry::columnRect(note, railGeometryWideScreen, true, false)),
              Rect(455.75, 576.5, 46, 121.5));
    EXPECT_EQ(TitleRailGeometry::railPanelFrame(
                  TitleRailGeometry::columnRect(note, std::nullopt, false, true)),
              Rect(798.25, 575, 46, 121.5));
    EXPECT_EQ(TitleRailGeometry::panelSize(false), Size(46, 121.5));
    EXPECT_EQ(TitleRailGeometry::panelSize(true), Size(121.5, 46));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A rectangle with a coordinate that is not a number comes back without the growth.
    EXPECT_EQ(TitleRailGeometry::railPanelFrame({nan, 0, 40, 115.5}).size, Size(40, 115.5));
}

TEST(TitleRailGeometryTest, SideFollowsPreferenceUnlessItDoesNotFit)
{
    const Rect screen(0, 0, 1000, 800);
    // The column may pass the screen's edge by up to 4.75. In the first row the left one would
    // start at 30 - 41.25 = -11.25, so it goes right; in the third the right one would end at 980
    // + 1.25 + 40 = 1021.25, so it goes left.
    const struct
    {
        Rect note;
        bool preferLeft;
        bool expectLeft;
        double expectX;
    } cases[] = {
        {{30, 100, 300, 400}, true, false, 331.25},   // left overhangs by more than 4.75
        {{30, 100, 940, 400}, true, true, -4.75},     // neither fits: stays left, clamped
        {{600, 100, 380, 400}, false, true, 558.75},  // right overhangs: goes left
        {{200, 100, 300, 400}, false, false, 501.25}, // room on both sides
    };
    for (const auto &c : cases) {
        const bool left =
            TitleRailGeometry::chooseLeftSide(c.note, screen, c.preferLeft, false, std::nullopt);
        EXPECT_EQ(left, c.expectLeft) << c.note.minX();
        EXPECT_EQ(TitleRailGeometry::columnRect(c.note, screen, left, false).minX(), c.expectX)
            << c.note.minX();
    }
}

TEST(TitleRailGeometryTest, ContextPopoverPushesTheColumnAcross)
{
    const Rect screen(0, 0, 1600, 900);
    const Rect note(500, 300, 300, 400);
    // Reaches from x 300 to 500 and so covers the left column, which starts at 458.75, but not the
    // right one at 801.25.
    const Rect popoverOnLeft(300, 400, 200, 400);
    EXPECT_FALSE(TitleRailGeometry::chooseLeftSide(note, screen, true, false, popoverOnLeft));
    const Rect popoverOnBoth(300, 400, 700, 400);
    EXPECT_TRUE(TitleRailGeometry::chooseLeftSide(note, screen, true, false, popoverOnBoth))
        << "covering both sides, the preferred side stays";
}

TEST(TitleRailGeometryTest, RowOfACollapsedNote)
{
    const Rect screen(0, 0, 1000, 800);
    const Rect middle(400, 400, 300, 37);
    EXPECT_FALSE(TitleRailGeometry::rowMustSitBelow(middle, screen));
    // Centred on the note and 2.25 above it: 550 - 115.5 / 2 = 492.25 and 437 + 2.25 = 439.25.
    EXPECT_EQ(TitleRailGeometry::rowRect(middle, screen, false), Rect(492.25, 439.25, 115.5, 40));
    // The note's top is at the screen's top, 800, so the row goes below: 763 - 2.25 - 40 = 720.75.
    const Rect atTop(10, 763, 300, 37);
    ASSERT_TRUE(TitleRailGeometry::rowMustSitBelow(atTop, screen));
    EXPECT_EQ(TitleRailGeometry::rowRect(atTop, screen, true), Rect(102.25, 720.75, 115.5, 40));
    // Centring would put the row at -25 - 57.75 = -82.75, off the screen.
    const Rect atLeftEdge(-100, 400, 150, 37);
    EXPECT_EQ(TitleRailGeometry::rowRect(atLeftEdge, screen, false).minX(), 2)
        << "kept 2 points inside";
}

TEST(TitleRailGeometryTest, TitleBandHitZonesAndSideStrips)
{
    const Rect note(100, 100, 300, 400); // top at 500
    const TitleRailGeometry::TitleHits justAbove = TitleRailGeometry::titleHits(note, {200, 510});
    EXPECT_TRUE(justAbove.inHitZone);
    ASSERT_TRUE(justAbove.bandUnderCursor.has_value()) << "the cursor reaches into the band";
    // The cursor's body counts, not just its tip: it reaches from 510 down to 488, and the 12
    // points below the note's top at 500 are the overlap. From 530 it ends at 508 and misses the
    // band.
    EXPECT_EQ(*justAbove.bandUnderCursor, Rect(200, 488, 16, 12));
    EXPECT_FALSE(TitleRailGeometry::titleHits(note, {200, 530}).bandUnderCursor.has_value());
    EXPECT_TRUE(TitleRailGeometry::titleHits(note, {80, 400}).inHitZone)
        << "left strip, outside the edge";
    EXPECT_FALSE(TitleRailGeometry::titleHits(note, {130, 400}).inHitZone)
        << "past 21 points inside";

    EXPECT_TRUE(TitleRailGeometry::inTitleSideStrip(note, {105, 400}));
    EXPECT_TRUE(TitleRailGeometry::inTitleSideStrip(note, {395, 400}));
    EXPECT_FALSE(TitleRailGeometry::inTitleSideStrip(note, {200, 400}));
    // This point is 200 below the top.
    EXPECT_FALSE(TitleRailGeometry::inTitleSideStrip(note, {105, 300}))
        << "below the top 163.5 points";
    // A note only 30 high gets no side strips at all, so a point near its edge does not count.
    const Rect flat(100, 100, 300, 30);
    EXPECT_EQ(TitleRailGeometry::sideStripHeight(flat), 0);
    EXPECT_FALSE(TitleRailGeometry::inTitleSideStrip(flat, {105, 120}));
    EXPECT_FALSE(TitleRailGeometry::titleHits(flat, {105, 110}).inHitZone);
}

TEST(TitleRailGeometryTest, PinnedAgainstTheScreenEdge)
{
    const Rect screen(0, 0, 1000, 800);
    // The panel overhangs the screen, where the pointer cannot go. A pointer held at the edge is
    // therefore probed half a point beyond it, inside the overhang.
    EXPECT_EQ(TitleRailGeometry::pinnedEdgeProbe({-1.75, 300, 46, 121.5}, screen, true, {0.5, 350}),
              Point(-0.5, 350));
    // No probe when the pointer is away from the edge, nor below when the panel does not reach the
    // edge.
    EXPECT_FALSE(
        TitleRailGeometry::pinnedEdgeProbe({-1.75, 300, 46, 121.5}, screen, true, {5, 350}));
    EXPECT_FALSE(
        TitleRailGeometry::pinnedEdgeProbe({20, 300, 46, 121.5}, screen, true, {0.5, 350}));
    EXPECT_EQ(
        TitleRailGeometry::pinnedEdgeProbe({955, 300, 46, 121.5}, screen, false, {999.5, 350}),
        Point(1000.5, 350));
}

TEST(TitleRailGeometryTest, OcclusionPolicyAndDragCodes)
{
    using S = TitleRailGeometry::Surface;
    // Surfaces are listed front to back. Ignored ones are skipped, and the first of the others
    // decides: the owner or the desktop leaves the point free, a blocker does not.
    EXPECT_TRUE(TitleRailGeometry::unoccluded({}));
    EXPECT_TRUE(TitleRailGeometry::unoccluded({S::Ignored, S::Ignored}));
    EXPECT_TRUE(TitleRailGeometry::unoccluded({S::Ignored, S::Owner}));
    EXPECT_TRUE(TitleRailGeometry::unoccluded({S::Desktop}));
    EXPECT_FALSE(TitleRailGeometry::unoccluded({S::Ignored, S::Blocker, S::Owner}));

    const QUuid mine = QUuid::createUuid();
    EXPECT_EQ(TitleRailGeometry::dragTickCode(mine, std::nullopt, false), 0);
    EXPECT_EQ(TitleRailGeometry::dragTickCode(mine, mine, true), 1);
    EXPECT_EQ(TitleRailGeometry::dragTickCode(mine, QUuid::createUuid(), true), 2);
    EXPECT_EQ(TitleRailGeometry::dragTickCode(mine, std::nullopt, true), 2) << "a stack drag";
}

// The "Find in Code" panel opens beside its note, level with the note's top, where the rail
// shows on either side: it keeps out of the rail's panel.
TEST(TitleRailGeometryTest, TheFindInCodePanelBesideANoteLeavesItsRailFree)
{
    const Rect screen(0, 0, 1440, 875);
    const Size panel{360, 320};
    // The first note has only 100 points to its left and the second 140 to its right, so a panel
    // 360 wide has to open on opposite sides of them.
    for (const Rect &note : {Rect(100, 300, 300, 400), Rect(1000, 300, 300, 400)}) {
        const std::optional<Point> origin =
            CodeBlockSearchPlacement::originBeside(note, panel, screen);
        ASSERT_TRUE(origin);
        for (const bool left : {true, false}) {
            const Rect rail = TitleRailGeometry::railPanelFrame(
                TitleRailGeometry::columnRect(note, screen, left, true));
            EXPECT_FALSE(Rect(*origin, panel).intersects(rail))
                << "note at " << note.minX() << ", rail " << (left ? "left" : "right");
        }
    }
}

} // namespace
