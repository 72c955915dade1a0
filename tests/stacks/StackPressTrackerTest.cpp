/*
 * Checks what a held press on a buried stack member turns into: a tap, a drag of the whole stack
 * or a long press. track() starts a tracker at a fixed point of the member's title band, then
 * moveTo() and releaseAt() deliver the mouse events while the scheduler moves time on. Results are
 * read from the tap counter, the stack's drag session and the window's own state. Since
 * releaseAt() also lets the test's button go, a test that presses again sets it held first.
 */
#include "StackPressFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/press/MemberPresses.h"
#include "windows/chrome/NoteChromeStates.h"

class StackPressTrackerTest : public StackPressFixture
{
protected:
    using Settings = MemberPresses::MemberPressSettings;

    // A tracker on the buried member, pressed at its title band.
    void track(Settings settings, std::function<bool(NoteStack &)> longPress = {})
    {
        // In design space y grows upward. The member's frame is 100, 130, 300, 400, so a point 250
        // across and 10 below the top is x 100 + 250 = 350 and y 530 - 10 = 520.
        pressPoint = pointOf(back.id, {250, 10});
        screens.pointer = pressPoint;
        controller().memberPresses().trackMemberPress(back.id, *stack, pressPoint, settings,
                                                      std::move(longPress), [this] { ++taps; });
    }

    // Must be set from startWithPile() before track(), which dereferences it.
    NoteStack *stack = nullptr;
    Point pressPoint;
    int taps = 0;
};

TEST_F(StackPressTrackerTest, SixPointsIsStillATapBeyondThemTheWholeStackDrags)
{
    stack = startWithPile();
    // The tap first: the drag moves the pile.
    const struct
    {
        double distance;
        bool drags;
    } cases[] = {{6, false}, {6.01, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.distance);
        taps = 0;
        // The release in the round before left the button up, and the tracker must begin with it
        // down.
        button.held = true;
        track({.allowsStackDrag = true});
        const Point moved(pressPoint.x + c.distance, pressPoint.y);
        moveTo(back.id, moved);
        // The limit is inclusive: a move of exactly 6 opens no session, 6.01 does.
        EXPECT_EQ(stack->drag.dragSession.has_value(), c.drags);
        releaseAt(back.id, moved);
        EXPECT_EQ(taps, c.drags ? 0 : 1);
        EXPECT_EQ(controller().stackDrag().manualStackDragProbeCount, 0);
        // A drag's session can outlast the release, so the second gives it time to end before the
        // next check.
        scheduler.advanceSeconds(1);
        EXPECT_FALSE(stack->drag.dragSession.has_value());
    }
}

TEST_F(StackPressTrackerTest, TheDragEndsWhereTheReleaseSaysNotWhereThePointerWasLastRead)
{
    stack = startWithPile();
    track({.allowsStackDrag = true});
    moveTo(back.id, Point(pressPoint.x + 50, pressPoint.y));
    ASSERT_TRUE(stack->drag.dragSession.has_value());
    const Point release(pressPoint.x + 80, pressPoint.y - 20);
    // The pointer's read stays at 50 to the right of the press while the event says 80 right and
    // 20 down, so the two sources disagree and the session must hold the event's point.
    releaseAt(back.id, release, false);
    ASSERT_TRUE(stack->drag.dragSession.has_value());
    EXPECT_EQ(stack->drag.dragSession->currentMouse, release);
}

TEST_F(StackPressTrackerTest, ADeferredTapWaitsOutTheDoubleClickIntervalUnlessPressedAgain)
{
    stack = startWithPile();
    track({.defersTap = true});
    scheduler.advanceSeconds(0.3);
    releaseAt(back.id, pressPoint);
    // 0.5 - 0.08 off the title text - 0.3 already held + 0.03.
    scheduler.advanceSeconds(0.149);
    EXPECT_EQ(taps, 0);
    // The wait comes to 0.15 s. The total is now 0.151 s, just past it, where 0.149 s was just
    // short.
    scheduler.advanceSeconds(0.002);
    EXPECT_EQ(taps, 1);

    track({.defersTap = true});
    scheduler.advanceSeconds(0.3);
    releaseAt(back.id, pressPoint);
    button.held = true;
    // 0.1 s is less than the 0.15 s wait, so the tap is still owed when the new press arrives and
    // drops it. The count stays at 1 however long one waits afterwards.
    scheduler.advanceSeconds(0.1);
    press(back.id, {250, 10});
    scheduler.advanceSeconds(1);
    EXPECT_EQ(taps, 1);
}

TEST_F(StackPressTrackerTest, AReleaseTheProgramNeverHearsEndsADragTrackerByThePoll)
{
    stack = startWithPile();
    track({.allowsStackDrag = true});
    EXPECT_EQ(controller().stackDrag().manualStackDragProbeCount, 1);
    // The button goes up with no event sent, so only the poll can notice. The pointer has not
    // moved, so the ending counts as a tap, and the drag probe is given back.
    button.held = false;
    scheduler.advanceSeconds(MemberPresses::memberPressPollInterval);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(controller().stackDrag().manualStackDragProbeCount, 0);
}

TEST_F(StackPressTrackerTest, ALongPressTakesTheGestureFromTheTap)
{
    stack = startWithPile();
    int longPresses = 0;
    // The handler returns true to say it took the gesture; from then on the release must not
    // produce a tap, not even the deferred one.
    track({.allowsStackDrag = true, .showsPressFeedback = true, .defersTap = true},
          [&](NoteStack &) { return ++longPresses > 0; });
    scheduler.advanceSeconds(MemberPresses::memberLongPressDelay);
    EXPECT_EQ(longPresses, 1);
    releaseAt(back.id, pressPoint);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(taps, 0);
}

TEST_F(StackPressTrackerTest, ALongPressOnAPileOfOneIsATap)
{
    stack = startWithPile({back});
    int longPresses = 0;
    track({.allowsStackDrag = true, .showsPressFeedback = true, .defersTap = true},
          [&](NoteStack &) { return ++longPresses > 0; });
    // The same settings and the same hold as in the test before, but with no other member in the
    // pile the handler is not called and the release still gives its tap.
    scheduler.advanceSeconds(MemberPresses::memberLongPressDelay);
    EXPECT_EQ(longPresses, 0);
    releaseAt(back.id, pressPoint);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(taps, 1);
}

TEST_F(StackPressTrackerTest, OnlyTheNewestTrackerOnAWindowLetsItComeForwardAgain)
{
    stack = startWithPile();
    track({});
    releaseAt(back.id, pressPoint);
    button.held = true;
    scheduler.advanceSeconds(0.2);
    track({});
    // The first tracker's release falls due now; the second holds on.
    scheduler.advanceSeconds(0.5 + 0.37 - 0.2);
    // 0.2 s before the second tracker and 0.67 s since make 0.87 s after the first release. If the
    // older tracker cleared the flag now, the window could come forward under a press still held.
    EXPECT_TRUE(windowOf(back.id).suppressOrderFront);
    releaseAt(back.id, pressPoint);
    scheduler.advanceSeconds(0.5 + 0.37);
    EXPECT_FALSE(windowOf(back.id).suppressOrderFront);
}

TEST_F(StackPressTrackerTest, ABuriedMemberShowsPressedUntilTheRelease)
{
    NoteRecord third = note(QStringLiteral("third"), {100, 160, 300, 400});
    stack = startWithPile({front, back, third});
    track({.allowsStackDrag = true, .showsPressFeedback = true});
    // The pressed look is there as soon as tracking starts, with no time passed, and the release
    // clears it just as directly.
    EXPECT_TRUE(desktop->room<NoteChromeStates>().chromeState(back.id)->pressed());
    releaseAt(back.id, pressPoint);
    EXPECT_FALSE(desktop->room<NoteChromeStates>().chromeState(back.id)->pressed());
}
