/*
 * Checks where the bubble and its mirrors go. placeFanBubble() keeps a remembered origin while a
 * display shows it and otherwise takes a corner of the display under the pointer, handing back the
 * origin it could not use. fanMirrorScreens() picks the displays that get a mirror, and
 * fanMirrorOrigin() carries the bubble's relative place over to another frame.
 */
#include "model/fan/FanBubblePlacement.h"

#include <gtest/gtest.h>

namespace {

void expectPoint(Point actual, Point expected)
{
    // The tolerance absorbs rounding, since values such as 1377.8 and 67.2 have no exact binary
    // form.
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

ScreenLayout oneDisplay(const Rect &frame, const Rect &visible)
{
    // The pointer at (100, 100) lies on the display in the tests that use this layout unchanged.
    return {{ScreenInfo{frame, visible, QStringLiteral("1")}}, 0, Point{100, 100}};
}

TEST(FanBubblePlacementTest, WithoutARememberedOriginTheBubbleTakesItsCornerOfTheFullFrame)
{
    // The visible frame leaves room for a Dock; the default place ignores it.
    const ScreenLayout screens = oneDisplay({0, 0, 1440, 900}, {0, 70, 1440, 805});
    const struct
    {
        FanBubbleCorner corner;
        Point origin;
    } cases[] = {{FanBubbleCorner::BottomRight, {1377.8, 9}},
                 {FanBubbleCorner::BottomLeft, {9, 9}}};
    for (const auto &c : cases) {
        const FanBubblePlacement placement = placeFanBubble(std::nullopt, c.corner, screens);
        expectPoint(placement.origin, c.origin);
        EXPECT_FALSE(placement.usesRememberedOrigin);
        EXPECT_EQ(placement.displacedHome, std::nullopt);
    }
}

TEST(FanBubblePlacementTest, ARememberedOriginIsUsedOnlyWhileADisplayShowsIt)
{
    const ScreenLayout screens = oneDisplay({0, 0, 1440, 900}, {0, 0, 1440, 875});
    const FanBubblePlacement kept =
        placeFanBubble(Point{300, 200}, FanBubbleCorner::BottomRight, screens);
    EXPECT_EQ(kept, (FanBubblePlacement{{300, 200}, true, std::nullopt}));

    // x 2000 is beyond the display's right edge at 1440. The bubble goes to its corner, and the
    // origin is returned as displacedHome so that it is not lost.
    const FanBubblePlacement displaced =
        placeFanBubble(Point{2000, 100}, FanBubbleCorner::BottomRight, screens);
    expectPoint(displaced.origin, {1377.8, 9});
    EXPECT_FALSE(displaced.usesRememberedOrigin);
    EXPECT_EQ(displaced.displacedHome, (Point{2000, 100}));
}

TEST(FanBubblePlacementTest, TheDefaultCornerIsOnTheScreenUnderThePointer)
{
    ScreenLayout screens = oneDisplay({0, 0, 1440, 900}, {0, 0, 1440, 875});
    screens.screens.append(ScreenInfo{{1440, -200, 1920, 1080}, {1440, -200, 1920, 1055}, "2"});
    // The second display covers x 1440 to 3360 and y -200 to 880, so it holds the pointer. Its
    // bottom left corner plus 9 each way gives (1449, -191).
    screens.pointer = {2000, 300};
    expectPoint(placeFanBubble(std::nullopt, FanBubbleCorner::BottomLeft, screens).origin,
                {1449, -191});
    // No display at all still gives a place rather than nothing.
    expectPoint(placeFanBubble(std::nullopt, FanBubbleCorner::BottomLeft, ScreenLayout()).origin,
                {9, 9});
}

TEST(FanBubblePlacementTest, AMirrorTakesTheSameRelativePlaceInTheOtherVisibleFrame)
{
    // Less the 67.2 panel, this frame leaves 1000 by 500 of travel and the other leaves 2000 by
    // 1000. The bubble at (250, 100) is 0.25 and 0.2 along, which gives 1440 + 500 = 1940 and 200.
    const Rect own(0, 0, 1067.2, 567.2);
    const Rect other(1440, 0, 2067.2, 1067.2);
    const struct
    {
        const char *name;
        Point bubble;
        Rect ownFrame;
        Point mirror;
    } cases[] = {
        {"inside", {250, 100}, own, {1940, 200}},
        {"left of and below its frame", {-40, -10}, own, {1440, 0}},
        {"beyond the far edges", {1500, 900}, own, {1440 + 2000, 1000}},
        {"a frame no larger than the panel", {10, 10}, {0, 0, 67.2, 50}, {1440, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        expectPoint(fanMirrorOrigin(c.bubble, c.ownFrame, other), c.mirror);
    }
    // A display smaller than the panel pins the mirror to its corner.
    expectPoint(fanMirrorOrigin({250, 100}, own, {50, 60, 40, 40}), {50, 60});
}

TEST(FanBubblePlacementTest, MirrorsGoToEveryOtherDisplayButOneWithTheBubblesNumber)
{
    const ScreenInfo own{{0, 0, 1440, 900}, {0, 0, 1440, 875}, "1"};
    // Its frame differs from the bubble's display, so the shared number alone must exclude it.
    const ScreenInfo sameNumber{{0, 0, 1280, 800}, {0, 0, 1280, 800}, "1"};
    const ScreenInfo other{{1440, 0, 1920, 1080}, {1440, 0, 1920, 1080}, "2"};
    // An empty number does not count as a match, so this display still gets a mirror.
    const ScreenInfo unnamed{{-800, 0, 800, 600}, {-800, 0, 800, 600}, ""};
    EXPECT_EQ(fanMirrorScreens({own, sameNumber, other, unnamed}, own),
              (QList<ScreenInfo>{other, unnamed}));
    // A bubble on an unnamed display still keeps every named one.
    EXPECT_EQ(fanMirrorScreens({own, unnamed}, unnamed), QList<ScreenInfo>{own});
}

} // namespace
