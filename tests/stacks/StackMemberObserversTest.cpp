/*
 * Checks how a stack listens to its member windows: a member that becomes key or turns exposed
 * asks for a reconcile, kept as pending work in the stack's ordering state. observeMemberWindows
 * puts the observers in place and stopObservingMemberWindows removes them along with the work
 * still waiting. Some tests raise the key signal by hand; the last two show, hide and activate
 * real windows and run the event loop until the change has arrived.
 */
#include "MonitoredStacksFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/monitoring/MemberWindowEvents.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QWindow>

class StackMemberObserversTest : public MonitoredStacksFixture
{
protected:
    const NoteRecord peekedA = note(QStringLiteral("peeked a"), {600, 100, 300, 400});
    const NoteRecord peekedB = note(QStringLiteral("peeked b"), {900, 100, 300, 400});

    // The stack with two more members, peeked out in that order.
    NoteStack *startWithPeekedMembers()
    {
        NoteStack *stack = startWithStack({peekedA, peekedB});
        stack->orderedNoteIDs.append({peekedA.id, peekedB.id});
        stack->peekedOutIDs = {peekedA.id, peekedB.id};
        // The first observation was made before the two notes joined the stack, so it has to be
        // repeated to cover them.
        controller().stackMonitoring().observeMemberWindows(*stack);
        scheduler.runDue();
        // The number itself does not matter: the tests ask only whether a signature is still held.
        stack->ordering.lastZOrderPassSignature = 7;
        return stack;
    }

    void becomeKey(const QUuid &noteID)
    {
        // Raises the signal without activating the window, so the effect is there on return and
        // the window system plays no part.
        Q_EMIT MemberWindowEvents::of(*desktop->window(noteID)).becameKey();
    }
};

TEST_F(StackMemberObserversTest, ObservingAgainLeavesOneObserverOfEachKindPerMember)
{
    NoteStack *stack = startWithStack();
    // A copy of the connection handle, which can still be tested after the map entry has been
    // replaced.
    const QMetaObject::Connection oldKey = stack->ordering.keyObservers.value(back.id);
    ASSERT_TRUE(oldKey);
    controller().stackMonitoring().observeMemberWindows(*stack);
    // disconnect returns false for a connection that is already gone. True would mean the old
    // observer had stayed and each event was heard twice.
    EXPECT_FALSE(QObject::disconnect(oldKey)) << "the old observer was removed first";
    for (const auto *observers :
         {&stack->ordering.moveObservers, &stack->ordering.occlusionObservers,
          &stack->ordering.keyObservers})
        EXPECT_EQ(observers->keys().size(), 2);
}

TEST_F(StackMemberObserversTest, StoppingDropsPendingMovesAndReconcile)
{
    NoteStack *stack = startWithStack();
    stack->ordering.pendingMovedIDs.insert(back.id);
    // The work does nothing when run; it is there so that stopping has a pending batch to cancel.
    stack->ordering.pendingMoveBatchWork = scheduler.post(&controller(), [] {});
    controller().stackMonitoring().requestSystemReconcile(*stack);
    ASSERT_TRUE(stack->ordering.systemReconcileWork.isPending());

    controller().stackMonitoring().stopObservingMemberWindows(*stack);
    EXPECT_TRUE(stack->ordering.pendingMovedIDs.isEmpty());
    EXPECT_FALSE(stack->ordering.pendingMoveBatchWork.isPending());
    EXPECT_FALSE(stack->ordering.systemReconcileWork.isPending());
    EXPECT_TRUE(stack->ordering.keyObservers.isEmpty());
    // The window still exists and can signal, but with the observers gone nothing is asked for.
    becomeKey(back.id);
    EXPECT_FALSE(stack->ordering.systemReconcileWork.isPending()) << "no longer heard";
}

TEST_F(StackMemberObserversTest, AKeyMemberAsksForAReconcileAndAPeekedOneComesLast)
{
    NoteStack *stack = startWithPeekedMembers();
    struct Case
    {
        const char *name;
        QUuid noteID;
        QList<QUuid> peekOrder;
        // False where becoming key changes the peek order: the signature of the last pass is then
        // dropped, as it was taken for the old order.
        bool signatureKept;
    };
    // The cases share one stack, and each starts from the order the one before left. The first two
    // keep A, B; in the third A becomes key and moves to the end, giving B, A.
    const QList<Case> cases = {
        {"buried member", back.id, {peekedA.id, peekedB.id}, true},
        {"the peek focused last", peekedB.id, {peekedA.id, peekedB.id}, true},
        {"an earlier peek", peekedA.id, {peekedB.id, peekedA.id}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that work left over from the case before cannot pass for a new
        // request.
        stack->ordering.systemReconcileWork.cancel();
        stack->ordering.lastZOrderPassSignature = 7;
        becomeKey(c.noteID);
        EXPECT_EQ(stack->peekedOutIDs, c.peekOrder);
        EXPECT_EQ(stack->ordering.lastZOrderPassSignature.has_value(), c.signatureKept);
        EXPECT_TRUE(stack->ordering.systemReconcileWork.isPending());
    }
}

TEST_F(StackMemberObserversTest, OnlyAMemberTurningExposedAsksForAReconcile)
{
    NoteStack *stack = startWithStack();
    // Runs what the start has left due, so that the pending check after hiding sees only what
    // hiding causes.
    scheduler.runDue();
    // Gives the reconcile something to put right: the final check finds back in its pile again.
    strayBack();
    QWindow *native = desktop->window(back.id)->windowHandle();
    desktop->window(back.id)->hide();
    // Exposure changes arrive through the event loop, so the test waits for them. Losing exposure
    // must not ask for a reconcile.
    ASSERT_TRUE(processEventsUntil([native] { return !native->isExposed(); }));
    EXPECT_FALSE(stack->ordering.systemReconcileWork.isPending());

    desktop->window(back.id)->show();
    ASSERT_TRUE(processEventsUntil([native] { return native->isExposed(); }));
    EXPECT_TRUE(stack->ordering.systemReconcileWork.isPending());
    // Advancing by exactly the delay is enough for the work to run.
    scheduler.advanceSeconds(StackMonitoring::systemReconcileDelay);
    EXPECT_TRUE(backIsInPile());
}

TEST_F(StackMemberObserversTest, TheRealWindowBecomingActiveIsHeard)
{
    NoteStack *stack = startWithStack();
    // Each one from another window, so that each becomes active anew.
    QWidget elsewhere;
    elsewhere.show();
    QList<QWidget *> turns{&elsewhere, desktop->window(back.id), &elsewhere,
                           desktop->window(front.id)};
    for (QWidget *window : turns) {
        stack->ordering.systemReconcileWork.cancel();
        window->activateWindow();
        ASSERT_TRUE(processEventsUntil([window] { return window->isActiveWindow(); }));
        // The plain widget is no member, so its turn must leave nothing pending, even though a
        // member may lose activation in it.
        EXPECT_EQ(stack->ordering.systemReconcileWork.isPending(), window != &elsewhere);
    }
}
