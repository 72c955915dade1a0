/*
 * Takes notes out of a three- or two-note pile by direct removal, closing, deletion, a vanished
 * record and the close shortcut, then compares what remains in the live stack, the layout and the
 * saved stack. The ways differ mainly in the saved stack: a note that is closed stays there marked
 * as closed, while one removed, deleted or let go is dropped from it. A stack left with one note
 * does not survive. Animation legs are recorded by a fake animator, and their durations tell which
 * kind of reflow ran.
 */
#include "MemberBookkeepingFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "store/NoteStore.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/manager/NoteClosing.h"
#include "windows/notes/NoteDeletion.h"
#include "windows/window/NoteChromeState.h"

class StackMemberDepartureTest : public MemberBookkeepingFixture
{
protected:
    // Fills the flag and both frame maps together, as expectPlainPile requires all three to be
    // cleared when a member leaves.
    void compress(NoteStack &stack)
    {
        stack.isCompressed = true;
        stack.compress.compressedRestore = QHash<QUuid, Rect>{{a.id, a.frame}};
        stack.compress.compressedFrames = QHash<QUuid, Rect>{{a.id, a.frame}};
    }
    static void expectPlainPile(const NoteStack &stack)
    {
        EXPECT_FALSE(stack.isCompressed);
        EXPECT_FALSE(stack.compress.compressedRestore);
        EXPECT_FALSE(stack.compress.compressedFrames);
    }
    // The member peeks out with no place left in the layout, as one pulled off its pile.
    void pullOut(NoteStack &stack, const NoteRecord &record)
    {
        peekOut(stack, record, Rect(700, 100, 300, 400));
        // The layout is edited as a copy and set back, so the other members' entries stay as they
        // are.
        QHash<QUuid, Rect> layout = controller().layout();
        layout.remove(record.id);
        controller().setLayout(layout);
    }
};

TEST_F(StackMemberDepartureTest, KeepingTheRestLeavesAStackThatTheNextReconcileLaysOut)
{
    NoteStack *stack = pileOf({a, b, c});
    // Gives the note the floating and all-desktops state of its stack, so the test can tell that
    // leaving takes it away again.
    store->updateNote(b.id, false, [](NoteRecord &note) {
        note.isFloating = true;
        note.showsOnAllSpaces = true;
    });
    desktop->room<NoteChromeStates>().setForceTitleVisible(true, b.id);
    peekOut(*stack, b, Rect(700, 100, 300, 400));
    stack->dragPoppedIDs.insert(b.id);
    compress(*stack);
    // Building the pile may already have asked for saves, so the later checks count from here.
    const qint64 writes = controller().persistence.immediateSaveRequests;

    // With true and false the note leaves the saved stack too. The closing tests pass false and
    // true, which keeps it there as closed.
    controller().memberMoves().removeNoteFromStack(b.id, *stack, true, false);

    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{a.id, c.id}));
    EXPECT_FALSE(controller().layout().contains(b.id));
    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
    EXPECT_TRUE(stack->peekedOutFrames.isEmpty());
    EXPECT_TRUE(stack->dragPoppedIDs.isEmpty());
    expectPlainPile(*stack);
    EXPECT_FALSE(savedMembers().contains(b.id));
    // Exactly one save request for the whole departure, however many lists were touched.
    EXPECT_EQ(controller().persistence.immediateSaveRequests, writes + 1);
    const NoteRecord left = stored(b.id);
    EXPECT_FALSE(left.isFloating || left.isGluedToDesktop || left.showsOnAllSpaces);
    EXPECT_FALSE(desktop->room<NoteChromeStates>().chromeState(b.id)->forceTitleVisible());
    // The pile is not moved yet: the flag is set and no leg has run. The next reconcile of moved
    // members picks it up, clears the flag and lays the pile out.
    EXPECT_TRUE(stack->ordering.needsDeferredSpaceReflow);
    EXPECT_TRUE(animator->legs.isEmpty());

    // Gone already: nothing happens the second time.
    controller().memberMoves().removeNoteFromStack(b.id, *stack, true, false);
    EXPECT_EQ(controller().persistence.immediateSaveRequests, writes + 1);

    controller().memberMoves().processMovedMembers(*stack);
    EXPECT_FALSE(stack->ordering.needsDeferredSpaceReflow);
    // Asserted before the index below, which needs a leg to be there.
    ASSERT_EQ(animator->legs.size(), 1);
    EXPECT_DOUBLE_EQ(animator->legs[0].seconds, 0.26);
}

TEST_F(StackMemberDepartureTest, KeepingTheRestOfAPairReleasesTheOtherAsALooseNote)
{
    NoteStack *stack = pileOf({a, b});
    controller().memberMoves().removeNoteFromStack(b.id, *stack, true, false);
    // One note makes no stack, so the removal dissolves it and neither note is held afterwards.
    EXPECT_FALSE(controller().isLive(stack));
    EXPECT_EQ(controller().stackHolding(a.id), nullptr);
    EXPECT_EQ(controller().stackHolding(b.id), nullptr);
    EXPECT_FALSE(savedMembers().contains(b.id));
}

TEST_F(StackMemberDepartureTest, AClosingMemberStaysInItsSavedStackOnceAndThePileClosesRanks)
{
    NoteStack *stack = pileOf({a, b, c});
    compress(*stack);

    controller().memberMoves().removeNoteFromStack(b.id, *stack, false, true);

    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{a.id, c.id}));
    EXPECT_TRUE(savedMembers().contains(b.id));
    // Equality with a one-entry list, checked again after the second removal, so a repeated close
    // must not add the note twice.
    EXPECT_EQ(savedClosedMembers(), QList<QUuid>{b.id});
    expectPlainPile(*stack);
    ASSERT_EQ(animator->legs.size(), 1);
    // Unlike the removal above, this one lays the pile out at once, over 0.48 s and with no
    // deferred reflow.
    EXPECT_DOUBLE_EQ(animator->legs[0].seconds, 0.48);

    controller().memberMoves().removeNoteFromStack(b.id, *stack, false, true);
    EXPECT_EQ(savedClosedMembers(), QList<QUuid>{b.id});
}

TEST_F(StackMemberDepartureTest, ClosingAMemberInItsPileLeavesTheStackTheOneWay)
{
    NoteStack *stack = pileOf({a, b, c});
    // Floating here stands for behaviour the note had from its stack, which it must not keep when
    // opened again later.
    store->updateNote(b.id, false, [](NoteRecord &note) { note.isFloating = true; });

    desktop->closeNote(b.id, false, true);

    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{a.id, c.id}));
    EXPECT_EQ(savedClosedMembers(), QList<QUuid>{b.id});
    EXPECT_FALSE(stored(b.id).isFloating) << "it takes no window behaviour from the stack";
    EXPECT_FALSE(stack->hover.hoverTrackers.contains(b.id));
    // The pile closes ranks while the window fades.
    ASSERT_FALSE(animator->legs.isEmpty());
    // The last leg is looked at because closing may run more than one. 0.24 s sets this path apart
    // from the 0.48 s of a direct removal.
    EXPECT_DOUBLE_EQ(animator->legs.last().seconds, 0.24);
}

TEST_F(StackMemberDepartureTest, DeletedAndVanishedNotesLeaveTheirStack)
{
    // Blank, so deleting it needs no recovery copy.
    c.text.clear();
    NoteStack *stack = pileOf({a, b, c});

    ASSERT_TRUE(desktop->room<NoteDeletion>().deleteNote(c.id));
    // Two notes are left, so the stack lives on for the second half of the test.
    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{a.id, b.id}));
    EXPECT_FALSE(savedMembers().contains(c.id));

    // Gone from the store behind the window manager's back.
    store->deleteNote(b.id, false);
    desktop->closeWindowsOfMissingNotes();
    // That leaves the first note by itself and ends the stack.
    EXPECT_FALSE(controller().isLive(stack));
    EXPECT_EQ(controller().stackHolding(a.id), nullptr);
    EXPECT_FALSE(savedMembers().contains(b.id));
}

TEST_F(StackMemberDepartureTest, TheCloseShortcutLetsGoOfAPulledOutMemberAndClosingKeepsOneClosed)
{
    NoteStack *stack = pileOf({a, b, c});
    pullOut(*stack, c);

    // For a pulled-out member the shortcut ends its membership and nothing more: window and note
    // stay open, and the saved stack forgets it.
    desktop->room<NoteClosing>().closeNoteFromShortcut(c.id);
    EXPECT_TRUE(desktop->window(c.id));
    EXPECT_TRUE(stored(c.id).isOpen);
    EXPECT_EQ(controller().stackHolding(c.id), nullptr);
    EXPECT_FALSE(savedMembers().contains(c.id));

    pullOut(*stack, b);
    // A plain close of a pulled-out member does close the window, and the saved stack keeps the
    // note as closed. The stack still had two members at this point, the first note and this one.
    desktop->closeNote(b.id, false, true);
    EXPECT_FALSE(desktop->window(b.id));
    EXPECT_EQ(controller().stackHolding(b.id), nullptr);
    EXPECT_EQ(savedClosedMembers(), QList<QUuid>{b.id});
}
