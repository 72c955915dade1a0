/*
 * Feeds PlacementScreenFrames::ordered a window rectangle and a list of screens, and compares the
 * visible frames it returns, order included, with a table.
 */
#include "QtTestPrinters.h"
#include "platform/desktop/PlacementScreenFrames.h"

#include <gtest/gtest.h>

using PlacementScreenFrames::Screen;

TEST(PlacementScreenFramesTest, TheWindowsScreenComesFirstAndMirrorsAreLeftOut)
{
    const Screen left{{0, 0, 1440, 900}, {0, 0, 1440, 875}};
    const Screen right{{1440, 0, 1920, 1080}, {1440, 0, 1920, 1055}};
    // Same frame as left, so it drops out while left holds the window. With the window off every
    // screen it stays in the list.
    const Screen mirror{{0, 0, 1440, 900}, {0, 0, 1440, 875}};
    struct Case
    {
        const char *name;
        // A window at x 1300 and 330 wide ends at 1630: 140 of it lie on left and 190 on right, so
        // right leads.
        Rect window;
        QList<Screen> screens;
        QList<Rect> expected;
    } cases[] = {
        {"one screen", {100, 100, 330, 480}, {left}, {left.visibleFrame}},
        {"on the second",
         {2000, 100, 330, 480},
         {left, right},
         {right.visibleFrame, left.visibleFrame}},
        {"mostly on the second",
         {1300, 100, 330, 480},
         {left, right},
         {right.visibleFrame, left.visibleFrame}},
        {"mirrored displays", {100, 100, 330, 480}, {left, mirror}, {left.visibleFrame}},
        {"off every screen",
         {5000, 5000, 330, 480},
         {left, mirror, right},
         {left.visibleFrame, mirror.visibleFrame, right.visibleFrame}},
        {"no screens", {100, 100, 330, 480}, {}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PlacementScreenFrames::ordered(c.window, c.screens), c.expected) << c.name;
}
