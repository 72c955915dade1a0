#include "windows/reminderpanel/ReminderPanelPlacement.h"

#include <gtest/gtest.h>

namespace {

const Rect screen(0, 0, 1920, 1080);

} // namespace

TEST(ReminderPanelPlacementTest, OpensRightOfTheNoteTopsLevelUnlessItPrefersTheLeft)
{
    const Rect note(600, 400, 300, 300);
    bool prefersLeft = false;
    EXPECT_EQ(ReminderPanelPlacement::frame(note, screen, 400, 360, prefersLeft),
              Rect(908, 340, 400, 360));
    EXPECT_FALSE(prefersLeft);
    prefersLeft = true;
    EXPECT_EQ(ReminderPanelPlacement::frame(note, screen, 400, 360, prefersLeft).x(), 192);
    EXPECT_TRUE(prefersLeft);
}

TEST(ReminderPanelPlacementTest, SwitchesSidesAtTheEdgeAndTakesTheRoomierSideWhenNeitherFits)
{
    struct Case
    {
        Rect note;
        double x;
        bool left;
    };
    const Case cases[] = {
        {Rect(1600, 400, 300, 300), 1192, true},  // no room on the right
        {Rect(200, 400, 1400, 300), 1512, false}, // neither fits, more room right
        {Rect(280, 400, 1400, 300), 8, true},     // neither fits, more room left
        {Rect(260, 400, 1400, 300), 1512, false}, // a tie goes right
    };
    for (const Case &c : cases) {
        bool prefersLeft = false;
        EXPECT_EQ(ReminderPanelPlacement::frame(c.note, screen, 400, 360, prefersLeft).x(), c.x)
            << c.note.x();
        EXPECT_EQ(prefersLeft, c.left) << c.note.x();
    }
}

TEST(ReminderPanelPlacementTest, KeepsInsideTheVisibleFrameWhichCapsTheHeight)
{
    const Rect shortScreen(0, 0, 1920, 300);
    EXPECT_EQ(ReminderPanelPlacement::maximumHeight(shortScreen), 284);
    EXPECT_EQ(ReminderPanelPlacement::maximumHeight(Rect(0, 0, 100, 10)), 1);
    bool prefersLeft = false;
    // A note near the top: the panel's top stays 8 points below the frame's top.
    const Rect placed =
        ReminderPanelPlacement::frame(Rect(100, 100, 300, 290), shortScreen, 400, 284, prefersLeft);
    EXPECT_EQ(placed.y(), 8);
}
