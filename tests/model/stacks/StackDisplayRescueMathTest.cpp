#include "model/stacks/StackDisplayRescueMath.h"

#include <gtest/gtest.h>
#include <limits>

using namespace StackDisplayRescueMath;

namespace {

constexpr double brokenCoordinate = std::numeric_limits<double>::quiet_NaN();
const Rect display{0, 0, 1000, 800};

} // namespace

TEST(StackDisplayRescueMathTest, GroupsThatShowEnoughStayPut)
{
    // All on screen; one member showing 44 by 40; a 30-point frame wholly inside.
    EXPECT_EQ(rescueOffset({{100, 100, 300, 300}}, std::nullopt, {display}, 44), std::nullopt);
    EXPECT_EQ(rescueOffset({{2000, 100, 300, 300}, {956, 760, 300, 300}}, std::nullopt, {display},
                           44),
              std::nullopt);
    EXPECT_EQ(rescueOffset({{500, 500, 30, 30}}, std::nullopt, {display}, 44), std::nullopt);
    EXPECT_EQ(rescueOffset({{2000, 100, 300, 300}}, std::nullopt, {}, 44), std::nullopt);
    EXPECT_EQ(rescueOffset({}, std::nullopt, {display}, 44), std::nullopt);
}

TEST(StackDisplayRescueMathTest, LostGroupsComeBackCentredOrAsFarAsAllowed)
{
    // Beyond the right edge, small enough: centred on the display.
    EXPECT_EQ(rescueOffset({{1500, 300, 200, 200}}, std::nullopt, {display}, 44),
              Point(-1100, 0));
    // Centring would put a top above the display: pushed only as far as the region allows.
    const QList<Rect> tall{{1500, 0, 200, 790}, {1500, -200, 200, 300}};
    EXPECT_EQ(rescueOffset(tall, std::nullopt, {display}, 44), Point(-1100, 10));
}

TEST(StackDisplayRescueMathTest, TheNearestDisplayIsTheTargetAndTheEarlierWinsATie)
{
    const Rect &left = display;
    const Rect right{2000, 0, 1000, 800};
    // The group's centre is 500 points from both displays.
    EXPECT_EQ(rescueOffset({{1400, 300, 200, 200}}, std::nullopt, {right, left}, 44),
              Point(1000, 0));
    EXPECT_EQ(rescueOffset({{1400, 300, 200, 200}}, std::nullopt, {left, right}, 44),
              Point(-1000, 0));
}

TEST(StackDisplayRescueMathTest, BrokenFramesFallBackToTheAnchor)
{
    const Rect broken{brokenCoordinate, 0, 100, 100};
    const Rect anchor{1500, 300, 200, 200};
    // The group's horizontal centre is unknown, so the wanted move has x 0: the nearest
    // allowed x for the anchor, with the wanted y.
    EXPECT_EQ(rescueOffset({broken, anchor}, anchor, {display}, 44), Point(-700, 150));
    EXPECT_EQ(rescueOffset({broken, anchor}, std::nullopt, {display}, 44), Point(0, 0));
}

TEST(StackDisplayRescueMathTest, TooLargeGroupsKeepPartOfTheReferenceOnScreen)
{
    // Wider than the display: no whole fit, yet it comes back centred with part of it shown.
    EXPECT_EQ(rescueOffset({{3000, 300, 1200, 200}}, std::nullopt, {display}, 44),
              Point(-3100, 0));
}

TEST(StackDisplayRescueMathTest, BuildingBlocks)
{
    EXPECT_EQ(nearestOffset({{0, 0, 10, 10}}, {5, 5}), Point(5, 5));
    EXPECT_EQ(nearestOffset({{0, 0, 10, 10}, {20, 0, 10, 10}}, {15, brokenCoordinate}), Point(10, 0));
    EXPECT_EQ(nearestOffset({{0, 0, -1, 10}}, {5, 5}), std::nullopt);
    EXPECT_EQ(nearestOffset({}, {5, 5}), std::nullopt);

    // With an overhang of 40 a group up to 80 points wider than the display still fits.
    EXPECT_EQ(allowedOffsetRegions({{0, 0, 1080, 100}}, {display}, 40, 44),
              (QList<Rect>{{-40, -56, 0, 756}}));
    EXPECT_TRUE(allowedOffsetRegions({{0, 0, 1081, 100}}, {display}, 40, 44).isEmpty());
    EXPECT_TRUE(allowedOffsetRegions({{0, 0, brokenCoordinate, 100}}, {display}, 40, 44).isEmpty());

    EXPECT_TRUE(isUsableRect({0, 0, 0, 0}));
    EXPECT_FALSE(isUsableRect({0, 0, -1, 5}));
    EXPECT_FALSE(isUsableRect({0, std::numeric_limits<double>::infinity(), 1, 5}));
}

TEST(StackDisplayRescueMathTest, ReachableOffsetsTryTheGroupThenTheAnchorThenPartOfIt)
{
    // A column: union 100…410 across, tops at 700 and 600.
    const QList<Rect> column{{100, 400, 300, 300}, {110, 300, 300, 300}};
    // Wider than the display with 40 points of overhang on each side.
    const QList<Rect> wide{{0, 0, 300, 100}, {900, 0, 300, 100}};
    const Rect anchor{0, 0, 300, 100};
    const Rect wideAnchor{0, 0, 1200, 100};
    struct Case
    {
        const char *name;
        QList<Rect> frames;
        std::optional<Rect> anchor;
        QList<Rect> displays;
        Point wanted;
        Point expected;
    };
    const QList<Case> cases{
        {"inside", column, std::nullopt, {display}, {50, 20}, {50, 20}},
        {"40 past the left edge", column, std::nullopt, {display}, {-500, 0}, {-140, 0}},
        {"40 past the right edge", column, std::nullopt, {display}, {900, 0}, {630, 0}},
        {"lowest top 44 above the bottom", column, std::nullopt, {display}, {0, -1000}, {0, -556}},
        {"highest top at the top", column, std::nullopt, {display}, {0, 500}, {0, 100}},
        {"non-finite counts as 0", column, std::nullopt, {display}, {brokenCoordinate, 30}, {0, 30}},
        {"the anchor alone", wide, anchor, {display}, {2000, 0}, {740, 0}},
        {"no anchor", wide, std::nullopt, {display}, {2000, 0}, {0, 0}},
        {"an unusable anchor", wide, Rect{brokenCoordinate, 0, 10, 10}, {display}, {2000, 0}, {0, 0}},
        {"part of a wide anchor", {wideAnchor}, wideAnchor, {display}, {2000, 900}, {956, 700}},
        {"no display", column, anchor, {}, {50, 20}, {0, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(reachableOffset(c.frames, c.anchor, c.displays, 40, 44, c.wanted), c.expected)
            << c.name;
}
