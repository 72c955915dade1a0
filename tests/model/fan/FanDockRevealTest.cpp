/*
 * Checks when a self-hiding dock counts as shown and how large an inset it then causes. Measured
 * heights go into observe tick by tick, and it returns a new inset when the state flips and
 * nothing otherwise. shouldMeasure tells from the screen and the pointer whether to look for the
 * dock, and visibleDockHeight picks its height out of a list of rectangles. Y grows upwards from
 * the display's bottom.
 */
#include "model/fan/FanDockReveal.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A dock that hides itself: the visible frame reaches the bottom.
const ScreenInfo dockRevealAutoHidden{{0, 0, 1440, 900}, {0, 0, 1440, 875}, u"1"_s};
// A dock kept on screen: its strip is left out of the visible frame.
const ScreenInfo dockRevealKept{{0, 0, 1440, 900}, {0, 25, 1440, 875}, u"1"_s};

} // namespace

TEST(FanDockRevealTest, TheLiftFollowsOnlyTwoAgreeingTicks)
{
    FanDockReveal reveal;
    const Point pointer{700, 50};
    ASSERT_TRUE(reveal.shouldMeasure(dockRevealAutoHidden, pointer));
    EXPECT_EQ(reveal.observe(0), std::nullopt);
    EXPECT_EQ(reveal.observe(180), std::nullopt);
    // The second non-zero height in a row lifts. A height of 40 further down gives 46, six more,
    // but 180 gives 146 and not 186, so the inset of a tall dock is held back.
    EXPECT_EQ(reveal.observe(180), std::optional(146.0));
    EXPECT_TRUE(reveal.isRevealed());
    EXPECT_EQ(reveal.inset(), 146);
    // A taller or shorter dock while lifted changes nothing.
    EXPECT_EQ(reveal.observe(60), std::nullopt);
    EXPECT_EQ(reveal.inset(), 146);
    // Gone for two ticks: down again.
    EXPECT_EQ(reveal.observe(0), std::nullopt);
    EXPECT_EQ(reveal.observe(0), std::optional(0.0));
    EXPECT_FALSE(reveal.isRevealed());

    FanDockReveal flickering;
    // No two neighbouring ticks agree, so the run starts over at each change and the dock is not
    // taken as shown.
    for (const double height : {60.0, 0.0, 60.0, 0.0, 60.0})
        EXPECT_EQ(flickering.observe(height), std::nullopt);
    EXPECT_FALSE(flickering.isRevealed());

    FanDockReveal small;
    small.observe(40);
    EXPECT_EQ(small.observe(40), std::optional(46.0));
    small.reset();
    EXPECT_FALSE(small.isRevealed());
    EXPECT_EQ(small.inset(), 0);
    // reset also forgets the run of ticks, so a single sighting is again not enough.
    EXPECT_EQ(small.observe(40), std::nullopt);
}

TEST(FanDockRevealTest, TheDockIsLookedForOnlyWhereItCouldMatter)
{
    FanDockReveal reveal;
    struct Case
    {
        const char *what;
        const ScreenInfo &screen;
        Point pointer;
        // The answer expected before the dock counts as shown; revealed holds the one expected
        // after. Once it is shown the pointer's place stops mattering, because the dock's leaving
        // has to be noticed wherever the pointer went.
        bool hidden;
        bool revealed;
    };
    const Case cases[] = {
        {"near the bottom", dockRevealAutoHidden, {700, 199.9}, true, true},
        {"200 points up", dockRevealAutoHidden, {700, 200}, false, true},
        {"on the display's edge", dockRevealAutoHidden, {1440, 10}, true, true},
        {"beside the display", dockRevealAutoHidden, {1441, 10}, false, true},
        {"a dock kept on screen is never looked for", dockRevealKept, {700, 10}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(reveal.shouldMeasure(c.screen, c.pointer), c.hidden);
    }
    reveal.observe(100);
    reveal.observe(100);
    ASSERT_TRUE(reveal.isRevealed());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(reveal.shouldMeasure(c.screen, c.pointer), c.revealed);
    }
}

TEST(FanDockRevealTest, OnlyADockAlongTheDisplaysBottomCounts)
{
    const ScreenInfo screen{{0, 0, 1440, 900}, {0, 0, 1440, 875}, u"1"_s};
    struct Case
    {
        const char *what;
        Rect dock;
        double height;
    };
    // The size limits are exclusive: a width of 120 fails and 120.5 passes, and the height must
    // lie between 24 and 200. The position limits are inclusive: a centre at 1140 + 300 = 1440
    // counts, and so does a bottom edge 4 points off either way.
    const Case cases[] = {
        {"a dock along the bottom", {400, 0, 640, 80}, 80},
        {"too narrow", {400, 0, 120, 80}, 0},
        {"just wide enough", {400, 0, 120.5, 80}, 80},
        {"too low", {400, 0, 640, 24}, 0},
        {"just tall enough", {400, 0, 640, 24.5}, 24.5},
        {"too tall", {400, 0, 640, 200}, 0},
        {"just short enough", {400, 0, 640, 199.5}, 199.5},
        {"centred on the right edge", {1140, 0, 600, 80}, 80},
        {"centred past the right edge", {1141, 0, 600, 80}, 0},
        {"4 points above the bottom", {400, 4, 640, 80}, 80},
        {"further above the bottom", {400, 4.5, 640, 80}, 0},
        {"4 points below the bottom", {400, -4, 640, 80}, 80},
        {"along the top", {400, 820, 640, 80}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(visibleDockHeight({c.dock}, screen), c.height);
    }
    EXPECT_EQ(visibleDockHeight({}, screen), 0);
    // Of several rectangles that qualify, the tallest gives the height.
    EXPECT_EQ(visibleDockHeight({{0, 0, 300, 40}, {400, 0, 640, 90}, {900, 0, 300, 60}}, screen),
              90);
    // A dock on the display to the right belongs to that one.
    const ScreenInfo right{{1440, 0, 1920, 1080}, {1440, 0, 1920, 1080}, u"2"_s};
    EXPECT_EQ(visibleDockHeight({{2000, 0, 640, 80}}, screen), 0);
    EXPECT_EQ(visibleDockHeight({{2000, 0, 640, 80}}, right), 80);
}
