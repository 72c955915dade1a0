/*
 * Pins the arithmetic that sizes and places the preferences window, worked on plain numbers and
 * rectangles with no real window or screen. A size comes from the tab, taking a dragged or
 * measured height where one applies and a fixed height otherwise. It can then be clamped to the
 * visible screen and turned into a frame that keeps the old centre and top edge. Rectangles have
 * their origin at the bottom left, so a window's top is y plus height.
 */
#include "settings/window/PrefsWindowSizing.h"

#include <gtest/gtest.h>

namespace {

// Fills in the bar heights and one tab's content height; the other tabs stay unmeasured.
PrefsMeasurements measured(double content, PrefsTab tab)
{
    PrefsMeasurements m;
    m.tabBarHeight = 60;
    m.titleBarHeight = 28;
    m.contentHeights[tab.index()] = content;
    return m;
}

} // namespace

TEST(PrefsWindowSizingTest, AMeasuredTabFitsItsContentTabBarAndTitleBar)
{
    // 60 + 28 + 1 + 23 + 400 + 24 + 14.
    EXPECT_EQ(PrefsWindowSizing::measuredWindowHeight(400, measured(400, PrefsTab::Appearance)), 550);
    EXPECT_EQ(PrefsWindowSizing::windowSize(PrefsTab::FullPicture, measured(400, PrefsTab::FullPicture)),
              Size(700, 550));
    // Rounded up to a whole point.
    EXPECT_EQ(PrefsWindowSizing::measuredWindowHeight(400.2, measured(400, PrefsTab::General)), 551);
}

TEST(PrefsWindowSizingTest, UnmeasuredTabsTakeTheirFixedHeights)
{
    PrefsMeasurements none;
    EXPECT_EQ(PrefsWindowSizing::measuredWindowHeight(400, none), std::nullopt) << "no tab bar yet";
    // A zero height counts as not measured, even with the bars known.
    EXPECT_EQ(PrefsWindowSizing::measuredWindowHeight(0, measured(0, PrefsTab::General)), std::nullopt);
    struct Case
    {
        PrefsTab tab;
        Size size;
    };
    for (const Case &c : {Case{PrefsTab::DefaultNote, Size(1340, 970)},
                          Case{PrefsTab::General, Size(700, 659)},
                          Case{PrefsTab::FullPicture, Size(700, 613)},
                          Case{PrefsTab::Shortcuts, Size(700, 530)},
                          Case{PrefsTab::About, Size(700, 569)}})
        EXPECT_EQ(PrefsWindowSizing::windowSize(c.tab, none), c.size) << c.tab.rawValue().toStdString();
    // Possible cloud sync adds 275 to General's fixed height: 659 becomes 934.
    none.cloudSyncPossible = true;
    EXPECT_EQ(PrefsWindowSizing::windowSize(PrefsTab::General, none), Size(700, 934));
    // The height the user dragged General to wins over a measured one.
    PrefsMeasurements dragged = measured(400, PrefsTab::General);
    dragged.generalWindowHeight = 800;
    EXPECT_EQ(PrefsWindowSizing::windowSize(PrefsTab::General, dragged), Size(700, 800));
    // Note Design and About never take a measured height.
    EXPECT_EQ(PrefsWindowSizing::windowSize(PrefsTab::About, measured(100, PrefsTab::About)),
              Size(700, 569));
}

TEST(PrefsWindowSizingTest, TheSizeIsClampedToTheVisibleScreen)
{
    const Rect visible(0, 0, 1280, 800);
    // The height may take the visible height less 24: 800 - 24 = 776 here and 900 - 24 = 876
    // below. The width may take the full 1280.
    EXPECT_EQ(PrefsWindowSizing::clampedWindowSize(Size(1340, 970), visible), Size(1280, 776));
    EXPECT_EQ(PrefsWindowSizing::clampedWindowSize(Size(1340, 970), Rect(0, 0, 1440, 900)),
              Size(1340, 876));
    EXPECT_EQ(PrefsWindowSizing::clampedWindowSize(Size(700, 569), visible), Size(700, 569));
    EXPECT_EQ(PrefsWindowSizing::clampedWindowSize(Size(700, 969), std::nullopt), Size(700, 969));
    // 10 - 24 would be negative, so the height stops at 1.
    EXPECT_EQ(PrefsWindowSizing::clampedWindowSize(Size(700, 500), Rect(0, 0, 100, 10)), Size(100, 1));
}

TEST(PrefsWindowSizingTest, OnlyGeneralResizesAndOnlyInHeight)
{
    using LockSizes = PrefsWindowSizing::LockSizes;
    const auto lock = [](Size target, bool vertical, std::optional<double> visible) {
        const LockSizes sizes = PrefsWindowSizing::lockSizes(target, vertical, visible);
        return std::pair(sizes.minimum, sizes.maximum);
    };
    // The lowest height is 480, or the target's own when that is smaller, as with 400. The highest
    // is the visible height less 24, so 876, but at most 1100 unless the target is already taller,
    // as with 1200. Without a screen the limit is 1076.
    EXPECT_EQ(lock(Size(700, 620), true, 900), std::pair(Size(700, 480), Size(700, 876)));
    EXPECT_EQ(lock(Size(700, 400), true, 900), std::pair(Size(700, 400), Size(700, 876)));
    EXPECT_EQ(lock(Size(700, 620), true, 1300), std::pair(Size(700, 480), Size(700, 1100)));
    EXPECT_EQ(lock(Size(700, 1200), true, 1300), std::pair(Size(700, 480), Size(700, 1200)));
    EXPECT_EQ(lock(Size(700, 620), true, std::nullopt), std::pair(Size(700, 480), Size(700, 1076)));
    // With vertical resizing off both limits equal the target, which fixes the size.
    EXPECT_EQ(lock(Size(700, 613), false, 900), std::pair(Size(700, 613), Size(700, 613)));
}

TEST(PrefsWindowSizingTest, AResizeKeepsTheCentreAndTheTopEdgeOnScreen)
{
    const Rect visible(0, 0, 1440, 875);
    // Bottom-left space: the top edge is maxY.
    const Rect current(370, 200, 700, 600);
    // Centre x is 370 + 350 = 720 and the top is 200 + 600 = 800, so the new frame starts at 720 -
    // 670 = 50 and 800 - 500 = 300.
    EXPECT_EQ(PrefsWindowSizing::resizedFrame(current, Size(1340, 500), visible),
              Rect(50, 300, 1340, 500));
    // Taller than the room below the top: the frame hangs from the visible top.
    EXPECT_EQ(PrefsWindowSizing::resizedFrame(Rect(370, 600, 700, 200), Size(700, 850), visible),
              Rect(370, 25, 700, 850));
    // The old top of 880 is lowered to 875, and 875 - 700 gives 175.
    EXPECT_EQ(PrefsWindowSizing::resizedFrame(Rect(370, 600, 700, 280), Size(700, 700), visible),
              Rect(370, 175, 700, 700)) << "its top was above the visible frame's";
    // With no screen nothing is moved: 800 - 850 is kept as -50.
    EXPECT_EQ(PrefsWindowSizing::resizedFrame(Rect(370, 600, 700, 200), Size(700, 850), std::nullopt),
              Rect(370, -50, 700, 850));
}

TEST(PrefsWindowSizingTest, AResizeNearAnEdgeKeepsTheWholeFrameOnScreen)
{
    const Rect visible(0, 0, 1440, 875);
    struct Case
    {
        Rect current;
        Size target;
        Rect expected;
    };
    // The second case would run from 380 to 1720, so it is pushed left to 1440 - 1340 = 100.
    const Case cases[] = {
        // Widened about its centre at x = 101 it would start at -219.
        {Rect(101, 200, 700, 600), Size(1340, 600), Rect(0, 200, 1340, 600)},
        {Rect(700, 200, 700, 600), Size(1340, 600), Rect(100, 200, 1340, 600)},
        // Narrowed at the right edge it moves in no further than it must.
        {Rect(740, 200, 700, 600), Size(700, 500), Rect(740, 300, 700, 500)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PrefsWindowSizing::resizedFrame(c.current, c.target, visible), c.expected)
            << c.current.minX();
    // A screen on the left: the frame keeps to its own.
    const Rect left(-1440, 0, 1440, 875);
    // Centred at -990 it would start at -1660, so it stops at this screen's left edge, -1440, and
    // not at 0.
    EXPECT_EQ(PrefsWindowSizing::resizedFrame(Rect(-1340, 200, 700, 600), Size(1340, 600), left),
              Rect(-1440, 200, 1340, 600));
}

TEST(PrefsWindowSizingTest, AFrameOffTheScreenIsMovedOntoItWhole)
{
    const Rect visible(0, 0, 1440, 875);
    struct Case
    {
        Rect frame;
        Rect expected;
    };
    // A frame that crosses the top or bottom is hung from the top, 875 - 600 = 275, so the one at
    // -40 is not merely raised to 0. The one wider than the screen keeps its left edge visible at
    // 0.
    const Case cases[] = {
        {Rect(-219, 20, 1340, 855), Rect(0, 20, 1340, 855)},
        {Rect(1000, 20, 700, 600), Rect(740, 20, 700, 600)},
        {Rect(300, 500, 700, 600), Rect(300, 275, 700, 600)}, // above the top: hangs from it
        {Rect(300, -40, 700, 600), Rect(300, 275, 700, 600)},
        {Rect(300, 100, 700, 600), Rect(300, 100, 700, 600)},
        {Rect(-100, 0, 1500, 600), Rect(0, 0, 1500, 600)}, // wider than the screen
    };
    for (const Case &c : cases)
        EXPECT_EQ(PrefsWindowSizing::keptOnScreen(c.frame, visible), c.expected)
            << c.frame.minX() << "," << c.frame.minY();
}

TEST(PrefsWindowSizingTest, FadesWhereAWideOrTheAboutTabIsInvolved)
{
    using enum PrefsWindowSizing::TabSwitch;
    const Size narrow(700, 600), other(700, 450), wide(1340, 970), about(700, 569);
    struct Case
    {
        PrefsTab from, to;
        Size fromSize, toSize;
        PrefsWindowSizing::TabSwitch expected;
    };
    // Leaving the wide tab for a narrow one fades out first; entering it or About fades in after
    // the resize. Equal sizes need no fade, even for About.
    for (const Case &c : {Case{PrefsTab::General, PrefsTab::Appearance, narrow, other, direct},
                          Case{PrefsTab::General, PrefsTab::DefaultNote, narrow, wide, fadeInAfterResize},
                          Case{PrefsTab::General, PrefsTab::About, narrow, about, fadeInAfterResize},
                          Case{PrefsTab::DefaultNote, PrefsTab::Shortcuts, wide, other, fadeOutFirst},
                          Case{PrefsTab::General, PrefsTab::About, about, about, direct}})
        EXPECT_EQ(PrefsWindowSizing::tabSwitch(c.from, c.to, c.fromSize, c.toSize), c.expected)
            << c.from.rawValue().toStdString() << " -> " << c.to.rawValue().toStdString();
}
