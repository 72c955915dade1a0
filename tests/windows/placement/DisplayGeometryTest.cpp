/*
 * Checks the pure functions that number displays and use the numbers to compare screen layouts. A
 * number comes from a display's name, so frames stored under it can be matched with a later layout
 * even when the display has moved. The tests build on this: first the numbering, then the shift
 * between two sets of frames, then the choice of a screen from a set of numbers.
 */
#include "windows/placement/DisplayGeometry.h"

#include <gtest/gtest.h>

using namespace DisplayGeometry;

namespace {

ScreenInfo screen(const char *name, Rect frame)
{
    return {frame, frame, QString::fromLatin1(name)};
}

// Needs a name that isn't empty: an unnamed screen has no number, and the optional is dereferenced
// unchecked.
quint32 number(const char *name)
{
    return *displayNumberOf(screen(name, {}));
}

const ScreenInfo left = screen("DP-1", {0, 0, 1000, 800});
const ScreenInfo right = screen("HDMI-A-1", {1000, 0, 1000, 800});
const ScreenInfo third = screen("DP-2", {2000, 0, 1000, 800});

} // namespace

TEST(DisplayGeometryTest, DisplaysAreNumberedByNameAndAnUnnamedOneIsLeftOut)
{
    EXPECT_EQ(displayNumberOf(left), displayNumberOf(screen("DP-1", {5, 5, 10, 10})))
        << "the same display wherever it stands";
    EXPECT_NE(displayNumberOf(left), displayNumberOf(right));
    EXPECT_EQ(displayNumberOf(screen("", {})), std::nullopt);

    // Covers both exclusions at once: the unnamed screen gets no entry, and the second DP-1 must
    // not replace the frame of the first.
    const ScreenLayout layout{
        {left, screen("", {0, 800, 500, 500}), screen("DP-1", {3000, 0, 10, 10}), right}, 0, {}};
    EXPECT_EQ(displayFramesByNumber(layout),
              (DisplayFrames{{number("DP-1"), left.frame}, {number("HDMI-A-1"), right.frame}}))
        << "the first of two screens with one number counts";
    EXPECT_TRUE(displayFramesByNumber(ScreenLayout{}).isEmpty());
}

TEST(DisplayGeometryTest, TheShiftIsHowFarTheDisplayUnderTheFrameMoved)
{
    const DisplayFrames stored{{number("DP-1"), left.frame}, {number("HDMI-A-1"), right.frame}};
    // Lies wholly on the stored right display, x from 1200 to 1500, so that display's movement
    // decides the shift.
    const Rect onRight{1200, 100, 300, 400};
    struct Case
    {
        const char *name;
        DisplayFrames current;
        Rect frame;
        std::optional<Point> shift;
    };
    // The shift is the current origin minus the stored one: 1100 - 1000 = 100 in the first case.
    // An unmoved origin gives no value and not a zero point. In "gone", DP-1 now covers the frame,
    // but its own shift of 500 must not be used, because the frame stood on the other display.
    const Case cases[] = {
        {"moved right by 100",
         {{number("DP-1"), left.frame}, {number("HDMI-A-1"), {1100, 0, 1000, 800}}},
         onRight,
         Point{100, 0}},
        {"moved down and left",
         {{number("HDMI-A-1"), {900, -800, 1000, 800}}},
         onRight,
         Point{-100, -800}},
        {"only its size changed",
         {{number("HDMI-A-1"), {1000, 0, 1920, 1080}}},
         onRight,
         std::nullopt},
        {"gone", {{number("DP-1"), {500, 0, 1000, 800}}}, onRight, std::nullopt},
        {"the frame is on no stored display", stored, {5000, 5000, 300, 400}, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(displayShiftForFrame(stored, c.current, c.frame), c.shift) << c.name;
    EXPECT_EQ(displayShiftForFrame({}, stored, onRight), std::nullopt);
}

TEST(DisplayGeometryTest, TheScreenForDisplaysPrefersThePointerThenTheMainScreen)
{
    const ScreenLayout layout{{left, right, third}, 1, {2500, 400}};
    struct Case
    {
        const char *name;
        QSet<quint32> numbers;
        QString screen;
    };
    // The pointer is on third and the main screen is right. The pointer counts only when its
    // display is listed: with an empty set the main screen wins, although the pointer is
    // elsewhere.
    const Case cases[] = {
        {"the pointer's display is listed", {number("DP-2"), number("DP-1")}, third.name},
        {"else the main one", {number("DP-1"), number("HDMI-A-1")}, right.name},
        {"else the first listed in screen order", {number("DP-1")}, left.name},
        {"none listed", {}, right.name},
        {"only unknown displays", {12345}, right.name},
    };
    for (const Case &c : cases)
        EXPECT_EQ(screenForDisplayNumbers(layout, c.numbers)->name, c.screen) << c.name;

    // With no main screen and the pointer outside both, the first screen is the last resort; with
    // no screens at all there is no result, even for a listed number.
    const ScreenLayout noMain{{left, right}, std::nullopt, {-50, -50}};
    EXPECT_EQ(screenForDisplayNumbers(noMain, {})->name, left.name);
    EXPECT_EQ(screenForDisplayNumbers(ScreenLayout{}, {number("DP-1")}), std::nullopt);
}
