/*
 * Checks the memory of which display the bubble lives on. record() stores the panel's origin with
 * the number and frame of the display under it, screenIsMissing() looks for that number among the
 * current displays, and translatedOrigin() moves the stored origin along when that display has
 * shifted. The last two have nothing to act on until a display with a number has been recorded.
 */
#include "model/fan/FanBubbleDisplayHome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The three displays stand side by side without gaps: x from -800 to 0, 0 to 1440 and 1440 to
// 3360.
const Rect builtInFrame(0, 0, 1440, 900);
const ScreenInfo builtIn{builtInFrame, {0, 0, 1440, 875}, QStringLiteral("1")};
const ScreenInfo externalScreen{{1440, 0, 1920, 1080}, {1440, 0, 1920, 1080}, QStringLiteral("2")};
// Its number is an empty string, which record() must store as nullopt.
const ScreenInfo unnamedScreen{{-800, 0, 800, 600}, {-800, 0, 800, 600}, QString()};

Rect homePanelAt(Point origin)
{
    // The centre lies 33.6 from the origin. At x 1380 it is at 1413.6, on the first display; at
    // 1410 it is at 1443.6, already on the second, though the left edge is still on the first.
    return {origin, {67.2, 67.2}};
}

TEST(FanBubbleDisplayHomeTest, AFreshHomeIsNeverMissingAndNeverMoves)
{
    FanBubbleDisplayHome home;
    EXPECT_FALSE(home.screenIsMissing({}));
    EXPECT_FALSE(home.screenIsMissing({builtIn}));
    EXPECT_EQ(home.translatedOrigin({{u"1"_s, {-1440, 0, 1440, 900}}}), std::nullopt);
    EXPECT_EQ(home, FanBubbleDisplayHome());
}

TEST(FanBubbleDisplayHomeTest, RecordingTakesTheDisplayUnderThePanelsCentre)
{
    const struct
    {
        const char *name;
        Point origin;
        FanBubbleDisplayHome expected;
    } cases[] = {
        {"on the builtIn", {1380, 9}, {Point{1380, 9}, u"1"_s, builtInFrame}},
        {"centre on the externalScreen", {1410, 9}, {Point{1410, 9}, u"2"_s, externalScreen.frame}},
        {"a display without a number",
         {-100, 9},
         {Point{-100, 9}, std::nullopt, unnamedScreen.frame}},
        {"off every display", {5000, 9}, {Point{5000, 9}, std::nullopt, std::nullopt}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Filled with unrelated values first, so that anything record() failed to overwrite or
        // clear would show.
        FanBubbleDisplayHome home{Point{1, 1}, u"9"_s, Rect(1, 1, 1, 1)};
        home.record(homePanelAt(c.origin), {builtIn, externalScreen, unnamedScreen});
        EXPECT_EQ(home, c.expected);
    }
}

TEST(FanBubbleDisplayHomeTest, TheHomeDisplayIsMissingUntilItsNumberComesBack)
{
    FanBubbleDisplayHome home;
    home.record(homePanelAt({1380, 9}), {builtIn, externalScreen});
    EXPECT_FALSE(home.screenIsMissing({builtIn, externalScreen}));
    EXPECT_TRUE(home.screenIsMissing({externalScreen}));
    EXPECT_TRUE(home.screenIsMissing({}));
    EXPECT_FALSE(home.screenIsMissing({externalScreen, builtIn}));
    // A home without a number, on an unnamedScreen display, is never missing.
    home.record(homePanelAt({-100, 9}), {unnamedScreen});
    EXPECT_FALSE(home.screenIsMissing({}));
}

TEST(FanBubbleDisplayHomeTest, TheHomeFollowsOnlyAShiftOfItsDisplaysOrigin)
{
    FanBubbleDisplayHome home;
    home.record(homePanelAt({1380, 9}), {builtIn});
    const QHash<QString, Rect> shifted = {{u"1"_s, {-1440, 0, 1440, 900}}};
    // The display moved by -1440 in x, so the origin goes from 1380 to -60 while y stays at 9.
    EXPECT_EQ(home.translatedOrigin(shifted), (Point{-60, 9}));
    EXPECT_EQ(home.screenFrame, shifted.value(u"1"_s));
    // The stored frame was updated along with the origin, so the same frames now mean no shift.
    // Without that update every call would move the bubble again.
    EXPECT_EQ(home.translatedOrigin(shifted), std::nullopt);
    EXPECT_EQ(home.origin, (Point{-60, 9}));

    const FanBubbleDisplayHome before = home;
    for (const QHash<QString, Rect> &frames : {
             QHash<QString, Rect>{{u"1"_s, {-1440, 0, 2560, 1440}}}, // resized only
             QHash<QString, Rect>{{u"2"_s, {0, 0, 1440, 900}}},      // another display
             QHash<QString, Rect>{},
         }) {
        // A resize with an unchanged origin, a different display and an empty map all give no
        // move, and the stored frame keeps its old size.
        EXPECT_EQ(home.translatedOrigin(frames), std::nullopt);
        EXPECT_EQ(home, before);
    }
}

} // namespace
