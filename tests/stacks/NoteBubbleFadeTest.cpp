/*
 * Starts fades of a note's window into its bubble, moves the manual scheduler to a point inside
 * the fade and then past its end, and compares the window's opacity and visibility, the
 * controller's bubble registry and the announced texts. A tuck hides the window, a close fade
 * takes it away when its note belongs to a Spring, and a hand-off leaves it shown. A fade
 * cancelled midway must make the window whole at once, and its scheduled end must then have no
 * effect. The last tests check when a revealed note peeks out of its stack.
 */
#include "FormedSpring.h"
#include "NoteBubbleFixture.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/spring/SpringController.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

// A note window's fades into its bubble, and its hand-off to the bubble's display, on the real
// controller and window manager with the scheduler's clock moved by hand.
class NoteBubbleFadeTest : public NoteBubbleFixture
{
protected:
    void SetUp() override
    {
        NoteBubbleFixture::SetUp();
        startBubbles();
        setReduceMotion(false);
    }

    double alphaOf(const NoteRecord &record) { return windowOf(record).windowOpacity(); }
    // Reads the registry rather than the window, so it tells a tuck still under way from one that
    // has ended or been superseded.
    bool tuckPending(const NoteRecord &record)
    {
        return controller().bubbles.pendingBubbleTuckNoteIDs.contains(record.id);
    }

    // Covers x from 1440 to 2880, so the bubble origin {1600, 120} in the hand-off tests lies on
    // this screen.
    const ScreenInfo right{{1440, 0, 1440, 900}, {1440, 0, 1440, 900}, QStringLiteral("R")};
};

TEST_F(NoteBubbleFadeTest, ATuckFadesTheWindowOutHidesItAndShowsTheBubble)
{
    StackController &stacks = controller();
    const QPointer<StackBubblePanel> panel = bubbleFor(loose.id, {400, 120});

    stacks.stackBubbles().tuckNoteWindowIntoBubble(loose.id, windowOf(loose), true);
    EXPECT_TRUE(tuckPending(loose));
    // 0.08 s is inside the fade and 0.18 s, after the next step, is past its end. The bubble must
    // stay out of sight until the window is gone.
    scheduler.advanceSeconds(0.08);
    EXPECT_TRUE(windowOf(loose).isVisible());
    EXPECT_LT(alphaOf(loose), 1);
    EXPECT_GT(alphaOf(loose), 0);
    EXPECT_FALSE(panel->isVisible());

    scheduler.advanceSeconds(0.1);
    EXPECT_FALSE(windowOf(loose).isVisible());
    EXPECT_DOUBLE_EQ(alphaOf(loose), 1) << "whole for when it is next shown";
    EXPECT_FALSE(tuckPending(loose));
    EXPECT_TRUE(panel->isVisible()) << "the bubble stands at its origin";
}

TEST_F(NoteBubbleFadeTest, ACancelledTuckLeavesTheWindowWholeAndShown)
{
    StackController &stacks = controller();
    bubbleFor(loose.id, {400, 120});
    stacks.stackBubbles().tuckNoteWindowIntoBubble(loose.id, windowOf(loose), true);
    scheduler.advanceSeconds(0.08);

    // The result tells whether a tuck was running. The opacity is read before the clock moves
    // again, so the cancel itself has to restore it.
    EXPECT_TRUE(stacks.stackBubbles().cancelBubbleTuck(loose.id));
    EXPECT_DOUBLE_EQ(alphaOf(loose), 1);
    // This reaches 0.28 s, well past the time at which the fade would have hidden the window.
    scheduler.advanceSeconds(0.2);
    EXPECT_TRUE(windowOf(loose).isVisible()) << "the cancelled fade's end does nothing";
    EXPECT_DOUBLE_EQ(alphaOf(loose), 1);
    EXPECT_FALSE(stacks.stackBubbles().cancelBubbleTuck(loose.id)) << "none runs any more";
}

TEST_F(NoteBubbleFadeTest, OfTwoTucksInARowOnlyTheSecondEnds)
{
    StackController &stacks = controller();
    bubbleFor(loose.id, {400, 120});
    stacks.stackBubbles().tuckNoteWindowIntoBubble(loose.id, windowOf(loose), true);
    // The second tuck starts at 0.1 s, while the first is still running. At 0.2 s the first one's
    // time is up, but the second is only 0.1 s old and the note must still be pending. At 0.3 s
    // the second has ended too.
    scheduler.advanceSeconds(0.1);
    stacks.stackBubbles().tuckNoteWindowIntoBubble(loose.id, windowOf(loose), true);

    scheduler.advanceSeconds(0.1);
    EXPECT_TRUE(windowOf(loose).isVisible()) << "the first one's end is superseded";
    EXPECT_TRUE(tuckPending(loose));
    scheduler.advanceSeconds(0.1);
    EXPECT_FALSE(windowOf(loose).isVisible());
    EXPECT_DOUBLE_EQ(alphaOf(loose), 1);
}

TEST_F(NoteBubbleFadeTest, ATuckWithoutMotionOrAnimationHidesTheWindowAtOnce)
{
    StackController &stacks = controller();
    // Each pass takes away just one of the two conditions for a fade: first reduce motion is on
    // with animation asked for, then motion is allowed but the last argument is false. The clock
    // never moves, so everything must happen inside the call.
    for (const bool reduceMotion : {true, false}) {
        setReduceMotion(reduceMotion);
        // The first pass leaves the window hidden, so it has to be shown again for the second to
        // prove anything.
        orderWindowFront(loose.id);
        const QPointer<StackBubblePanel> panel = bubbleFor(loose.id, {400, 120});
        stacks.stackBubbles().tuckNoteWindowIntoBubble(loose.id, windowOf(loose), reduceMotion);
        EXPECT_FALSE(windowOf(loose).isVisible()) << reduceMotion;
        EXPECT_FALSE(tuckPending(loose));
        EXPECT_TRUE(panel->isVisible());
        EXPECT_DOUBLE_EQ(alphaOf(loose), 1);
    }
}

TEST_F(NoteBubbleFadeTest, ACloseFadeOfANoteOutsideTheSpringOnlyBringsTheWindowBackWhole)
{
    StackController &stacks = controller();
    bubbleFor(loose.id, {400, 120});
    stacks.stackBubbles().fadeNoteWindowIntoBubble(loose.id, windowOf(loose));
    scheduler.advanceSeconds(0.08);
    EXPECT_LT(alphaOf(loose), 1);

    // The fade is over at 0.18 s. For a loose note its end restores the opacity and must not close
    // the window.
    scheduler.advanceSeconds(0.1);
    ASSERT_TRUE(hasWindow(loose.id)) << "not closed";
    EXPECT_TRUE(windowOf(loose).isVisible());
    EXPECT_DOUBLE_EQ(alphaOf(loose), 1);
    EXPECT_FALSE(stacks.stackBubbles().cancelNoteCloseFade(loose.id)) << "it ended";

    // A fresh fade can start once the last has ended. This one is cancelled at 0.08 s, and the
    // later 0.2 s shows that its end changes nothing.
    stacks.stackBubbles().fadeNoteWindowIntoBubble(loose.id, windowOf(loose));
    scheduler.advanceSeconds(0.08);
    EXPECT_TRUE(stacks.stackBubbles().cancelNoteCloseFade(loose.id));
    EXPECT_DOUBLE_EQ(alphaOf(loose), 1);
    scheduler.advanceSeconds(0.2);
    EXPECT_DOUBLE_EQ(alphaOf(loose), 1);
}

TEST_F(NoteBubbleFadeTest, ACloseFadeWhoseWindowWentAwayLeavesNoFadeBehind)
{
    StackController &stacks = controller();
    bubbleFor(loose.id, {400, 120});
    stacks.stackBubbles().fadeNoteWindowIntoBubble(loose.id, windowOf(loose));
    scheduler.advanceSeconds(0.08);
    closeWindowNow(loose.id);
    // Objects passed to deleteLater go only when their DeferredDelete event is delivered. Sending
    // it here destroys them before the fade's end comes due, so that end has to cope without its
    // window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(hasWindow(loose.id));

    scheduler.advanceSeconds(0.1);
    // A stale fade would swallow the next click on the bubble.
    EXPECT_FALSE(stacks.stackBubbles().cancelNoteCloseFade(loose.id));
}

TEST_F(NoteBubbleFadeTest, WithReduceMotionACloseFadeClosesTheWindowAtOnceAndKeepsTheBubble)
{
    setReduceMotion(true);
    StackController &stacks = controller();
    const QPointer<StackBubblePanel> panel = bubbleFor(loose.id, {400, 120});
    // Only a Spring member's window fades into its bubble; closing a loose note's window
    // would take its bubble down.
    const FormedSpring spring(stacks, scheduler, {SpringMemberRef::note(loose.id)});

    stacks.stackBubbles().fadeNoteWindowIntoBubble(loose.id, windowOf(loose));
    // The window may be gone or merely hidden. The order of the operands matters, as windowOf is
    // asked only when there is a window.
    EXPECT_FALSE(hasWindow(loose.id) && windowOf(loose).isVisible());
    ASSERT_TRUE(store->noteByID(loose.id)) << "a note with text is kept";
    // The Spring shows its member's bubble itself.
    EXPECT_EQ(stacks.bubbles.noteBubblePanels.value(loose.id).data(), panel.data());
    // Comparing the whole list also proves that the collapse is announced once and nothing else
    // is.
    EXPECT_EQ(announced, QStringList{QStringLiteral("Note collapsed to bubble")});
}

TEST_F(NoteBubbleFadeTest, AHandoffFadesTheWindowOutAndShowsItAgain)
{
    StackController &stacks = controller();
    bubbleFor(loose.id, {1600, 120});
    stacks.stackBubbles().handOffNoteWindowToBubbleDisplay(loose.id, windowOf(loose), right);
    // The hand-off is still fading at 0.1 s and has ended by 0.2 s. Its text is announced only at
    // the end, hence the empty list here.
    scheduler.advanceSeconds(0.1);
    EXPECT_LT(alphaOf(loose), 1);
    EXPECT_TRUE(announced.isEmpty());

    scheduler.advanceSeconds(0.1);
    EXPECT_TRUE(windowOf(loose).isVisible());
    EXPECT_DOUBLE_EQ(alphaOf(loose), 1);
    // The note's entry has to go when the hand-off ends, or it would still look under way.
    EXPECT_FALSE(stacks.bubbles.bubbleDisplayHandoffGenerations.contains(loose.id));
    EXPECT_EQ(announced, QStringList{QStringLiteral("Note expanded")});
}

TEST_F(NoteBubbleFadeTest, ACancelledHandoffOrOneWhoseNoteJoinedAStackLeavesTheWindowWhole)
{
    StackController &stacks = controller();
    bubbleFor(loose.id, {1600, 120});
    stacks.stackBubbles().handOffNoteWindowToBubbleDisplay(loose.id, windowOf(loose), right);
    scheduler.advanceSeconds(0.1);
    stacks.stackBubbles().cancelBubbleDisplayHandoff(loose.id);
    EXPECT_DOUBLE_EQ(alphaOf(loose), 1);
    scheduler.advanceSeconds(0.2);
    EXPECT_TRUE(windowOf(loose).isVisible());
    EXPECT_TRUE(announced.isEmpty()) << "the cancelled fade's end does nothing";

    stacks.stackBubbles().handOffNoteWindowToBubbleDisplay(loose.id, windowOf(loose), right);
    scheduler.advanceSeconds(0.1);
    // The note is put straight into the member list and the test cancels nothing, so the fade has
    // to notice the membership by itself. It must then restore the opacity without announcing an
    // expansion.
    stack->orderedNoteIDs.append(loose.id);
    scheduler.advanceSeconds(0.2);
    EXPECT_TRUE(windowOf(loose).isVisible());
    EXPECT_DOUBLE_EQ(alphaOf(loose), 1) << "a stack member is never left see-through";
    EXPECT_TRUE(announced.isEmpty());
}

// Revealing a stacked note: the stack comes out and the note peeks out of it.
class RevealStackedNoteTest : public NoteBubbleFixture
{};

TEST_F(RevealStackedNoteTest, ACollapsedStackExpandsAndItsNotePeeksOutAMomentLater)
{
    startBubbles();
    StackController &stacks = controller();
    stacks.stackBubbles().collapseStack(*stack, false);

    // The stack expands within the call, but the peek is left to the scheduler and comes within
    // the next 0.36 s.
    stacks.stackBubbles().revealStackedNote(b.id, *stack, std::nullopt);
    EXPECT_FALSE(stack->isCollapsed);
    EXPECT_FALSE(stack->peekedOutIDs.contains(b.id));
    scheduler.advanceSeconds(0.36);
    EXPECT_TRUE(stack->peekedOutIDs.contains(b.id));
}

TEST_F(RevealStackedNoteTest, AStackCollapsedAgainMeanwhileIsLeftAlone)
{
    startBubbles();
    StackController &stacks = controller();
    stacks.stackBubbles().collapseStack(*stack, false);

    stacks.stackBubbles().revealStackedNote(b.id, *stack, std::nullopt);
    // The peek from the reveal is still waiting when the stack folds up again. When its time comes
    // it must look at the stack's present state and neither expand it nor peek the note out.
    stacks.stackBubbles().collapseStack(*stack, false);
    scheduler.advanceSeconds(0.36);
    EXPECT_TRUE(stack->isCollapsed);
    EXPECT_FALSE(stack->peekedOutIDs.contains(b.id));
}

TEST_F(RevealStackedNoteTest, AnExpandedStacksNotePeeksOutAtOnce)
{
    startBubbles();
    // With no expansion to wait for, the peek must be recorded before the call returns, so the
    // clock is not moved.
    controller().stackBubbles().revealStackedNote(b.id, *stack, std::nullopt);
    EXPECT_TRUE(stack->peekedOutIDs.contains(b.id));
}
