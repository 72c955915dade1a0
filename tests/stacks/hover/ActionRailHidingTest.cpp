/*
 * Follows the action rail from the request to hide it until it leaves the screen, moving the test
 * scheduler and the fade by hand. Scheduling leads to a hide after a delay, the hide starts a
 * fade, and the fade's completion orders the rail out. The chrome state holds a hide generation
 * that rises with each hide and each effective cancel, which lets a completion tell whether it is
 * out of date. Tests compare it with a value taken earlier instead of a fixed number.
 */
#include "ActionRailFixture.h"
#include "stacks/StackController.h"
#include "stacks/chrome/ActionRailHide.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackActionRails.h"

// A shown rail's hide: scheduled 0.1 s after the pointer left, cancelled by renewed interest,
// faded out and taken off screen only by a fade nothing revived.
class ActionRailHidingTest : public ActionRailFixture
{
protected:
    // The base sets up first, as `showRail()` works on what it prepares; every test then begins
    // with the rail on screen.
    void SetUp() override
    {
        ActionRailFixture::SetUp();
        showRail();
    }
};

TEST_F(ActionRailHidingTest, TwoRequestsHideOnce0Point1SecondsAfterTheFirst)
{
    const quint64 generation = chrome().stackActionRailHideGeneration;
    controller().stackActionRails().scheduleActionRailHide(*stack);
    scheduler.advanceSeconds(0.05);
    controller().stackActionRails().scheduleActionRailHide(*stack);
    // 0.099 s after the first request, just before the hide is due. The next step reaches 0.101 s;
    // had the second request restarted the delay, the hide would only come at 0.15 s.
    scheduler.advanceSeconds(0.049);
    EXPECT_FALSE(chrome().stackActionRailIsHiding);

    scheduler.advanceSeconds(0.002);
    EXPECT_TRUE(chrome().stackActionRailIsHiding);
    EXPECT_EQ(chrome().stackActionRailHideGeneration, generation + 1);
    EXPECT_FALSE(chrome().stackActionRailHideWork.isPending());
    // The rail stops taking the mouse as soon as the fade begins, not when it ends.
    EXPECT_TRUE(rail().ignoresMouseEvents());
    ASSERT_TRUE(rail().alphaMotion().isRunning());
    EXPECT_EQ(rail().alphaMotion().duration(), 240);

    // The second request made no hide of its own; the fade's end takes the rail away.
    scheduler.advanceSeconds(0.2);
    // By now 0.301 s have passed, well beyond the 0.15 s at which a second hide would have run.
    EXPECT_EQ(chrome().stackActionRailHideGeneration, generation + 1);
    finish(rail().alphaMotion());
    EXPECT_FALSE(rail().isOrderedIn());
    // Cleared together with ordering out, so a hidden rail is tied to no note.
    EXPECT_FALSE(rail().anchorNoteID);
    EXPECT_FALSE(chrome().stackActionRailIsHiding);
}

TEST_F(ActionRailHidingTest, ACancelOrAnOpenMenuKeepsTheRail)
{
    const quint64 generation = chrome().stackActionRailHideGeneration;
    controller().stackActionRails().scheduleActionRailHide(*stack);
    scheduler.advanceSeconds(0.05);
    controller().stackActionRails().cancelActionRailHide(*stack);
    // Cancelling a hide that is still waiting also raises the generation, although no fade had
    // begun.
    EXPECT_EQ(chrome().stackActionRailHideGeneration, generation + 1);
    // 0.25 s in all, so the cancelled hide would long have run.
    scheduler.advanceSeconds(0.2);
    EXPECT_FALSE(chrome().stackActionRailIsHiding);
    EXPECT_TRUE(railShown());

    // Nothing scheduled or running: a cancel changes nothing.
    controller().stackActionRails().cancelActionRailHide(*stack);
    EXPECT_EQ(chrome().stackActionRailHideGeneration, generation + 1);

    chrome().stackActionRailMenuTracking = true;
    controller().stackActionRails().scheduleActionRailHide(*stack);
    // While the rail's menu is open the request is turned down at once, so nothing is left to fire
    // after the menu closes.
    EXPECT_FALSE(chrome().stackActionRailHideWork.isPending());
    scheduler.advanceSeconds(0.2);
    EXPECT_TRUE(railShown());
}

TEST_F(ActionRailHidingTest, ACancelDuringTheFadeBringsTheRailBack)
{
    controller().stackActionRails().hideActionRail(*stack, ActionRailHide::faded());
    // Taken after the hide started, so it is the number that this fade's completion carries.
    const quint64 fading = chrome().stackActionRailHideGeneration;
    // 160 of 240 ms. The two assertions below make sure that the rail is truly half faded, neither
    // still full nor already gone.
    rail().alphaMotion().setCurrentTime(160);
    ASSERT_LT(rail().alpha(), 0.9);
    ASSERT_GT(rail().alpha(), 0.01);

    controller().stackActionRails().cancelActionRailHide(*stack);
    EXPECT_FALSE(chrome().stackActionRailIsHiding);
    EXPECT_FALSE(rail().ignoresMouseEvents());
    EXPECT_EQ(rail().alphaMotion().duration(), 140) << "back to full alpha in 0.14 s";
    finish(rail().alphaMotion());
    EXPECT_TRUE(railShown());

    // The old fade's completion finds a newer generation and leaves the rail on screen.
    rail().setAlpha(0);
    StackActionRails::finishActionRailHide(&controller().stackActionRails(), &rail(), stack,
                                           fading);
    EXPECT_TRUE(rail().isOrderedIn());
    EXPECT_EQ(rail().anchorNoteID, front.id);
}

TEST_F(ActionRailHidingTest, AFadeEndingAboveTheThresholdLeavesTheRailOrderedIn)
{
    controller().stackActionRails().hideActionRail(*stack, ActionRailHide::faded());
    // The reverse of the outdated completion: the generation passed is current, but a rail at half
    // alpha is not faded out, so it stays and still counts as hiding.
    rail().setAlpha(0.5);
    StackActionRails::finishActionRailHide(&controller().stackActionRails(), &rail(), stack,
                                           chrome().stackActionRailHideGeneration);
    EXPECT_TRUE(rail().isOrderedIn());
    EXPECT_TRUE(chrome().stackActionRailIsHiding);
}

TEST_F(ActionRailHidingTest, AnAnimatedHideDuringAFadeDoesNothingAnImmediateOneFinishesIt)
{
    controller().stackActionRails().hideActionRail(*stack, ActionRailHide::faded());
    const quint64 fading = chrome().stackActionRailHideGeneration;
    rail().alphaMotion().setCurrentTime(60);

    controller().stackActionRails().hideActionRail(*stack, ActionRailHide::faded());
    // An unchanged generation keeps the running fade's completion valid; a new one would make it
    // leave the rail on screen.
    EXPECT_EQ(chrome().stackActionRailHideGeneration, fading);
    EXPECT_EQ(rail().alphaMotion().currentTime(), 60) << "the fade goes on";

    controller().stackActionRails().hideActionRail(*stack, ActionRailHide::atOnce());
    // The new generation also outdates the interrupted fade, so its completion can no longer act
    // on the rail.
    EXPECT_EQ(chrome().stackActionRailHideGeneration, fading + 1);
    EXPECT_FALSE(chrome().stackActionRailIsHiding);
    EXPECT_FALSE(rail().isOrderedIn());
    EXPECT_EQ(rail().alpha(), 0);
    EXPECT_FALSE(rail().anchorNoteID);
}

TEST_F(ActionRailHidingTest, HidingAtOnceResetsTheRevealStateAndMayKeepThePanelOrdered)
{
    // Both times lie far ahead and would keep the rail revealed, so the zeros below can only come
    // from the hide.
    chrome().stackActionRailDragRevealUntil = 1e9;
    chrome().stackActionRailValidatedHoverUntil = 1e9;
    chrome().stackActionRailHoverIntent.sample({1, 1}, 1, 700, 0.08);
    // Leaves a hide waiting, which the immediate one has to cancel.
    controller().stackActionRails().scheduleActionRailHide(*stack);

    // Only `keepOrdered` is named and the other options keep their defaults, which hide without a
    // fade: alpha is 0 as soon as the call returns.
    controller().stackActionRails().hideActionRail(*stack, {.keepOrdered = true});
    EXPECT_EQ(chrome().stackActionRailDragRevealUntil, 0);
    EXPECT_EQ(chrome().stackActionRailValidatedHoverUntil, 0);
    EXPECT_TRUE(chrome().stackActionRailHoverIntent.isEmpty());
    EXPECT_FALSE(chrome().stackActionRailHideWork.isPending());
    EXPECT_EQ(rail().alpha(), 0);
    EXPECT_TRUE(rail().isOrderedIn()) << "faded out, still in the window list";
    EXPECT_FALSE(rail().isVisible());
    EXPECT_TRUE(rail().ignoresMouseEvents());

    // Under Reduce Motion the scheduled hide is immediate as well.
    showRail();
    reduceMotion(true);
    controller().stackActionRails().scheduleActionRailHide(*stack);
    scheduler.advanceSeconds(0.1);
    // No fade is finished by hand here; the rail is gone as soon as the 0.1 s delay is over.
    EXPECT_FALSE(rail().isOrderedIn());
    EXPECT_FALSE(chrome().stackActionRailIsHiding);
}
