/*
 * Checks the two geometric questions asked about an action rail: whether the pointer sits on the
 * outer screen edge beside a flush rail, and whether it lies in the hover zone around the rail.
 * Both depend on the side the rail is on, since outward means left for a left rail and right for a
 * right one. Y grows upward here, so a smaller y is below.
 */
#include "model/stacks/hover/ActionRailZones.h"

#include <gtest/gtest.h>

namespace {

const Rect railZonesScreen{0, 0, 1440, 900};

// Displays known by their frames alone.
QList<ScreenInfo> railZonesDisplays(const QList<Rect> &frames)
{
    // The frame fills both rectangles of ScreenInfo and the name stays empty, so a case can differ
    // in geometry alone.
    QList<ScreenInfo> displays;
    for (const Rect &frame : frames)
        displays.append({frame, frame, {}});
    return displays;
}

} // namespace

TEST(ActionRailZonesTest, ThePointerAtTheOuterEdgeCountsOnlyWithNoDisplayBeyond)
{
    const Rect flushLeft{0, 300, 40, 160};
    const Rect flushRight{1400, 300, 40, 160};
    const QList<Rect> alone{railZonesScreen};
    const QList<Rect> leftNeighbour{railZonesScreen, {-1920, 0, 1920, 1080}};
    // This display spans y 0 to 200 while the rail spans 300 to 460, so nothing lies beyond the
    // edge at the pointer's height of 380.
    const QList<Rect> lowLeftNeighbour{railZonesScreen, {-1920, 0, 1920, 200}};
    const QList<Rect> rightNeighbour{railZonesScreen, {1440, 0, 1920, 1080}};
    const struct
    {
        Rect rail;
        bool onLeft;
        QList<Rect> screens;
        Point pointer;
        bool expected;
        const char *what;
    } cases[] = {
        {flushLeft, true, alone, {0, 380}, true, "flush left, pointer on the edge"},
        {flushLeft, true, alone, {1.5, 380}, true, "within the edge's tolerance"},
        {flushLeft, true, alone, {2, 380}, false, "off the edge"},
        {flushLeft, true, leftNeighbour, {0, 380}, false, "a display beyond the left edge"},
        {flushLeft, true, lowLeftNeighbour, {0, 380}, true, "the display beyond ends lower"},
        {{100, 300, 40, 160}, true, alone, {0, 380}, false, "a rail away from the edge"},
        {flushRight, false, alone, {1439, 380}, true, "flush right, pointer on the edge"},
        {flushRight, false, rightNeighbour, {1439, 380}, false, "a display beyond the right edge"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ActionRailZones::isAtOuterScreenEdge(c.rail, c.onLeft, railZonesScreen,
                                                       railZonesDisplays(c.screens), c.pointer),
                  c.expected)
            << c.what;
}

TEST(ActionRailZonesTest, TheZoneReachesOutwardAndAlongTheRail)
{
    // The rail covers x 100 to 140 and y 300 to 460. For a left rail, x 80 is 20 outward and 153
    // is 13 past the inner edge; for a right rail the sides swap, so 160 is 20 outward and 85 is
    // 15 toward the pile.
    const Rect rail{100, 300, 40, 160};
    const struct
    {
        bool onLeft;
        Point pointer;
        bool expected;
        const char *what;
    } cases[] = {
        {true, {80, 380}, true, "20 outward from a left rail"},
        {true, {78, 380}, false, "22 outward from a left rail"},
        {true, {153, 380}, true, "13 toward the pile"},
        {true, {155, 380}, false, "15 toward the pile"},
        {false, {160, 380}, true, "20 outward from a right rail"},
        {false, {85, 380}, false, "15 toward the pile from a right rail"},
        {true, {120, 278}, true, "22 below"},
        {true, {120, 277}, false, "23 below"},
        {true, {120, 481}, true, "21 above"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ActionRailZones::hoverZone(rail, c.onLeft).contains(c.pointer), c.expected)
            << c.what;
}
