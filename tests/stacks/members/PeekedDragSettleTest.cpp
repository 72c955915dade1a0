/*
 * Puts the back note of a two-note stack in the peeked-out state, moves its window and follows
 * what the controller does once the moves stop. A reported move makes the settle work pending;
 * when that runs with the button up the member is settled, and with the button down a poll and
 * release monitors take over until it is let go. The button is a fake shared by both windows and
 * time is the test scheduler's, so a test decides when the release happens and which of the two
 * watchers sees it. The final state is read from the stack's peek lists, the layout and the
 * announcements.
 */
#include "DropFixture.h"
#include "MonitoredStacksFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/StackLifecycle.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "stacks/peek/NoteStackPeekState.h"
#include "windows/manager/NoteViewModel.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>

using namespace Qt::StringLiterals;

// A peeked-out member dragged about and let go: the settle a moment after its last move, the
// wait for the button's release and where the member ends up.
class PeekedDragSettleTest : public MonitoredStacksFixture
{
protected:
    const Rect besidePile{460, 120, 300, 400};
    const Rect farAway{1000, 300, 300, 400};
    NoteStack *stack = nullptr;
    DropTestButton button;
    std::unique_ptr<QSignalSpy> announced;

    void SetUp() override
    {
        MonitoredStacksFixture::SetUp();
        stack = startWithStack();
        installFakeAnimator();
        for (const NoteRecord *record : {&front, &back})
            desktop->window(record->id)->pointerButtons = &button;
        peekBackOut();
        // Created last, so announcements made while the stack was being built do not reach the
        // tests' counts.
        announced = std::make_unique<QSignalSpy>(&controller(), &StackController::announced);
    }

    // As a settled peek leaves a member: listed as peeked out at its frame, out of the layout.
    void peekBackOut()
    {
        // The member windows have to be observed before a test moves one, since the settle starts
        // from a reported move.
        controller().stackMonitoring().observeMemberWindows(*stack);
        stack->peekedOutIDs.append(back.id);
        stack->peekedOutFrames.insert(back.id, besidePile);
        // A peeked-out member is listed in the stack but has no layout entry. Leaving one in would
        // make it both laid out and peeked out.
        QHash<QUuid, Rect> layout = controller().layout();
        layout.remove(back.id);
        controller().setLayout(layout);
        placeWindow(back.id, besidePile);
    }

    // The user carries the peeked member there, the button still held, and keeps it still.
    void dragBackTo(const Rect &frame)
    {
        desktop->window(back.id)->setFrame(frame);
        // The move is reported through the event loop, not from within setFrame, so events are
        // processed until the settle is pending. Advancing the scheduler earlier would find
        // nothing to run.
        ASSERT_TRUE(
            processEventsUntil([this] { return stack->peek.peekedOutDragSettleWork.isPending(); }));
        scheduler.advanceSeconds(MemberMoves::peekedDragSettleDelay);
    }
    // Both watchers have to be on. The opposite check below is no plain negation: it needs both
    // off, so one left behind fails it.
    bool awaitsRelease() const
    {
        return !stack->peek.peekedReleaseMonitors.isEmpty() &&
               stack->peek.peekedReleasePoll.isPending();
    }
    bool releaseWatchGone() const
    {
        return stack->peek.peekedReleaseMonitors.isEmpty() &&
               !stack->peek.peekedReleasePoll.isPending();
    }
    void releaseInOurWindow()
    {
        // Sent to the front note's native window, not the dragged one: a release in another of the
        // program's windows counts as well.
        QWindow *native = desktop->window(front.id)->windowHandle();
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(native, &release);
    }
    QStringList announcements() const
    {
        QStringList texts;
        for (const QList<QVariant> &call : *announced)
            texts.append(call.at(0).toString());
        return texts;
    }
    // Goes up by one with a settle in these tests, which makes it the counter for settles that ran
    // twice.
    int revisionOfBack() { return desktop->viewModel(back.id)->nwmStateRevision(); }
};

TEST_F(PeekedDragSettleTest, APileIsHitByAFrameCentredOnItOrSharingTwoFifthsOfTheSmallerArea)
{
    // The pile is the front alone, (100, 100, 300, 400); the peeked member's frames never count.
    QHash<QUuid, Rect> layout = controller().layout();
    layout.insert(back.id, besidePile);
    controller().setLayout(layout);
    // The frames share x 280 to 400, so 120 of 300 points at full height, which is 40 %. The
    // candidate's centre is at x 430, outside the pile, so the shared area alone decides.
    EXPECT_TRUE(controller().memberMoves().frameHitsPile(*stack, {280, 100, 300, 400}))
        << "exactly 40 %";
    // Now 119.7 of 300 points are shared, just under the limit.
    EXPECT_FALSE(controller().memberMoves().frameHitsPile(*stack, {280.3, 100, 300, 400}))
        << "39.9 %";
    // This frame equals the peeked member's own layout entry. It would be a hit if that entry
    // counted as part of the pile.
    EXPECT_FALSE(controller().memberMoves().frameHitsPile(*stack, besidePile));

    controller().setLayout({});
    EXPECT_FALSE(controller().memberMoves().frameHitsPile(*stack, front.frame))
        << "no stored frame, no pile";
}

TEST_F(PeekedDragSettleTest, LetGoOverThePileTheMemberReturnsToIt)
{
    // Shifted by just 30 and 10 points, the frame still has its centre on the pile.
    dragBackTo(front.frame.offsetBy(30, 10));
    ASSERT_TRUE(awaitsRelease());
    EXPECT_TRUE(stack->peekedOutIDs.contains(back.id)) << "nothing happens while it is held";

    button.held = false;
    // No release event is sent here, so it is the poll that notices the button is up.
    scheduler.advanceSeconds(MemberMoves::peekedReleasePollInterval);

    EXPECT_TRUE(releaseWatchGone());
    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
    EXPECT_FALSE(stack->dragPoppedIDs.contains(back.id));
    EXPECT_TRUE(controller().layout().contains(back.id));
    EXPECT_EQ(announcements(), QStringList{u"Returned note to stack"_s});
}

TEST_F(PeekedDragSettleTest, LetGoAwayFromThePileOrOverACollapsedOneItStaysPeekedOutThere)
{
    for (const bool collapsed : {false, true}) {
        SCOPED_TRACE(collapsed);
        stack->isCollapsed = collapsed;
        // The drop over the collapsed pile covers nearly all of it, so the collapsed state is what
        // keeps the member out. The two passes also drop at different places, which makes the
        // second one a real move.
        const Rect dropped = collapsed ? front.frame.offsetBy(10, 0) : farAway;
        // Released before the settle comes due, so the settle finishes without waiting for a
        // release.
        button.held = false;
        dragBackTo(dropped);

        EXPECT_EQ(stack->peekedOutIDs, QList<QUuid>{back.id});
        EXPECT_EQ(stack->peekedOutFrames.value(back.id), dropped);
        EXPECT_TRUE(stack->dragPoppedIDs.contains(back.id));
        EXPECT_FALSE(controller().layout().contains(back.id));
        EXPECT_TRUE(releaseWatchGone());
    }
    // Staying peeked out is silent in both passes.
    EXPECT_TRUE(announced->isEmpty());
}

TEST_F(PeekedDragSettleTest, AReleaseSeenByThePollOrInOurWindowsSettlesOnce)
{
    const QList<std::pair<const char *, std::function<void()>>> releases{
        {"the poll",
         [this] {
             scheduler.advanceSeconds(MemberMoves::peekedReleasePollInterval);
         }},
        {"our windows, twice",
         [this] {
             releaseInOurWindow();
             releaseInOurWindow();
             // Runs what is due without moving the clock on by a poll interval, so the result
             // comes from the release events and not from the poll.
             scheduler.runDue();
         }},
    };
    Rect dropped = farAway;
    for (const auto &[name, release] : releases) {
        SCOPED_TRACE(name);
        button.held = true;
        // Each pass needs a fresh place, x 1050 and then 1100, because a window set to the frame
        // it already has reports no move.
        dropped = dropped.offsetBy(50, 0);
        dragBackTo(dropped);
        ASSERT_TRUE(awaitsRelease());
        const int revision = revisionOfBack();

        button.held = false;
        release();
        EXPECT_EQ(stack->peekedOutFrames.value(back.id), dropped);
        EXPECT_EQ(revisionOfBack(), revision + 1) << "one settle";
        EXPECT_TRUE(releaseWatchGone());
        // A late release, and then a full second of polling time, must find no watcher that would
        // settle the member again.
        releaseInOurWindow();
        scheduler.advanceSeconds(1);
        EXPECT_EQ(revisionOfBack(), revision + 1);
    }
}

TEST_F(PeekedDragSettleTest, ASettleWaitsOutTheFlightsOfItsStack)
{
    button.held = false;
    desktop->window(back.id)->setFrame(farAway);
    ASSERT_TRUE(
        processEventsUntil([this] { return stack->peek.peekedOutDragSettleWork.isPending(); }));
    // Set after the move was reported, since moves arriving while the stack's frames are flying
    // are not queued as the user's.
    stack->inFlightAnimations = 1;
    scheduler.advanceSeconds(MemberMoves::peekedDragSettleDelay);
    EXPECT_TRUE(stack->peek.peekedOutDragSettleWork.isPending()) << "tried again 0.08 s later";
    // The stored frame is still the one from before the drag, so the postponed settle has written
    // nothing.
    EXPECT_NE(stack->peekedOutFrames.value(back.id), farAway);

    stack->inFlightAnimations = 0;
    scheduler.advanceSeconds(MemberMoves::peekedDragSettleDelay);
    EXPECT_EQ(stack->peekedOutFrames.value(back.id), farAway);
}

TEST_F(PeekedDragSettleTest, CarriedToAnotherDesktopTheMemberLeavesItsStackAndEverySavedOne)
{
    StackPersistenceFile::Entry saved = savedEntry({front.id, back.id});
    controller().savedStacks.upsert(saved);
    // The front note is sent away rather than the dragged one. What matters is that the two are
    // now on different desktops.
    sendToOtherDesktop(front.id);
    button.held = false;
    dragBackTo(farAway);

    EXPECT_FALSE(controller().stackHolding(back.id));
    // The saved entry held both notes, so leaving the live stack alone would not be enough.
    EXPECT_FALSE(controller().savedStacks.entryContainingNote(back.id));
    EXPECT_TRUE(announcements().contains(u"Removed from stack"_s));
}

TEST_F(PeekedDragSettleTest, AStackGoneBeforeItsMemberSettlesLeavesNothingToRun)
{
    const QList<std::pair<const char *, bool>> moments{{"settle pending", false},
                                                       {"awaiting the release", true}};
    for (const auto &[name, awaiting] : moments) {
        SCOPED_TRACE(name);
        button.held = true;
        desktop->window(back.id)->setFrame(farAway);
        ASSERT_TRUE(
            processEventsUntil([this] { return stack->peek.peekedOutDragSettleWork.isPending(); }));
        if (awaiting) {
            scheduler.advanceSeconds(MemberMoves::peekedDragSettleDelay);
            ASSERT_TRUE(awaitsRelease());
        }
        // Turns null when the stack is destroyed, which proves that later callbacks run with the
        // object truly gone.
        const QPointer<NoteStack> gone(stack);
        controller().stackLifecycle().dissolveStack(stack, false, false, false);
        // Deferred deletions wait for the event loop, so they are delivered by hand; otherwise the
        // stack would outlive the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(gone.isNull());

        button.held = false;
        // Gives both watchers and the clock their chance to call into the deleted stack.
        releaseInOurWindow();
        scheduler.advanceSeconds(1);
        EXPECT_FALSE(controller().stackHolding(back.id));
        EXPECT_EQ(desktop->window(back.id)->frame(), farAway);

        // The next pass needs a live stack with its back note peeked out at the starting place
        // again.
        stack = stackAt({{front.id, front.frame}, {back.id, back.frame}});
        peekBackOut();
    }
    // One announcement per pass. A settle that still ran would have added its own.
    EXPECT_EQ(announcements(), QStringList(2, u"Stack dissolved"_s));
}
