/*
 * Tests how a note that was peeked out of its pile comes home, singly, by a recall of all, or into
 * a compressed stack. A test puts a member out by hand, asks for its return, and then reads the
 * stack's peek lists, the layout, the recorded flights and the announcements. A return may be
 * refused, or be put off until a popover or an input method has closed, in which case the clock
 * has to advance before it completes. A note off the desktop in view leaves its stack instead,
 * unless the return is silent. The animator is a fake, so flights are recorded, not played.
 */
#include "FakeFrameAnimator.h"
#include "MonitoredStacksFixture.h"
#include "model/stacks/StackDragSession.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/StackLifecycle.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/geometry/GeometryGuard.h"
#include "stacks/geometry/StackCompression.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/peek/MemberPeeks.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QTextCursor>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Where a peeked-out member stands, right of the pile.
const Rect besidePile(460, 120, 300, 400);

// A member out of its pile as a settled peek leaves it: listed as peeked out, its window at its
// peek frame, no pile frame.
void peekOut(StackController &controller, TestDesktop &desktop, NoteStack &stack,
             const QUuid &noteID, const Rect &frame)
{
    // All four records change together, since code that finds a note both listed as out and still
    // in the layout would treat it as being in two places.
    stack.peekedOutIDs.append(noteID);
    stack.peekedOutFrames.insert(noteID, frame);
    // The layout is handed over whole, so the other members' frames have to be copied along;
    // setting a partial one would drop them from the pile.
    QHash<QUuid, Rect> layout = controller.layout();
    layout.remove(noteID);
    controller.setLayout(layout);
    desktop.window(noteID)->setFrame(frame);
}

} // namespace

class StackReturnPeekTest : public MonitoredStacksFixture
{
protected:
    void SetUp() override
    {
        // The base has to be set up first because the stack, the animator and the controller come
        // from it.
        MonitoredStacksFixture::SetUp();
        stack = startWithStack();
        animator = installFakeAnimator();
        // Attached last, so that anything announced during start-up does not count in the tests.
        announced = std::make_unique<QSignalSpy>(&controller(), &StackController::announced);
    }

    // Moves back out of the pile and to its right, leaving front in place.
    void peekBackOut() { peekOut(controller(), *desktop, *stack, back.id, besidePile); }
    QTextEdit &textOf(const NoteRecord &record)
    {
        return *qobject_cast<QTextEdit *>(desktop->window(record.id)->textView());
    }
    QStringList announcements() const
    {
        QStringList texts;
        // Each recorded emission is a list of its arguments, and the announced text is the first
        // of them.
        for (const QList<QVariant> &call : *announced)
            texts.append(call.at(0).toString());
        return texts;
    }

    NoteStack *stack = nullptr;
    FakeFrameAnimator *animator = nullptr;
    // Held by pointer because the spy needs the controller, which is not there until SetUp has
    // started the stacks.
    std::unique_ptr<QSignalSpy> announced;
};

TEST_F(StackReturnPeekTest, OnlyAPeekedOutMemberReturns)
{
    // The answer has three values: false for a tucked member, true for one that is out, and empty
    // for a note that no stack holds.
    EXPECT_EQ(controller().memberPeeks().peekedOutState(front.id), false);
    const QHash<QUuid, Rect> before = controller().layout();
    // Called directly on a tucked member, the return must do nothing at all: no layout change, no
    // flight, no announcement.
    controller().memberPeeks().returnPeekedNote(front.id, *stack, false);
    EXPECT_FALSE(controller().memberPeeks().returnPeekedNoteIfOut(front.id));
    EXPECT_EQ(controller().layout(), before);
    EXPECT_TRUE(animator->legs.isEmpty());
    EXPECT_TRUE(announced->isEmpty());

    peekBackOut();
    EXPECT_EQ(controller().memberPeeks().peekedOutState(back.id), true);
}

TEST_F(StackReturnPeekTest, AReturnFliesTheNoteBackIntoThePileAndAnnouncesIt)
{
    peekBackOut();
    // Taken after the peek, so that the increase checked below is due to the return alone.
    const int revision = membershipRevision(back.id);
    EXPECT_TRUE(controller().memberPeeks().returnPeekedNoteIfOut(back.id));

    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
    EXPECT_FALSE(stack->peekedOutFrames.contains(back.id));
    EXPECT_EQ(controller().memberPeeks().peekedOutState(back.id), false);
    EXPECT_TRUE(desktop->room<NoteChromeStates>().isTitleForcedVisible(back.id));
    EXPECT_GT(membershipRevision(back.id), revision);
    // For 0.56 s after the return the stack must not detach over desktops, so the flight is not
    // mistaken for a note being moved away. The tolerance allows for rounding only.
    EXPECT_NEAR(stack->ordering.spaceDetachSuppressedUntil, now() + 0.56, 1e-6);
    // The pointer may still be over the pile when the note lands; the bar stays hidden until it
    // has left.
    EXPECT_TRUE(stack->chrome.barRevealSuppressedUntilPointerExit);
    EXPECT_TRUE(controller().layout().contains(back.id));
    EXPECT_FALSE(animator->legs.isEmpty());
    EXPECT_EQ(announcements(), QStringList{u"Returned note to stack"_s});
    // Laid above the front, the returned note lifts on hover again.
    EXPECT_TRUE(stack->hover.hoverTrackers.contains(back.id));
}

TEST_F(StackReturnPeekTest, TheReturnedNoteTextGoesBackToItsStartUnlessItPeeksOutAgain)
{
    for (const bool peeksAgain : {false, true}) {
        SCOPED_TRACE(peeksAgain);
        textOf(back).setPlainText(u"a line\nanother line"_s);
        // The cursor starts at the far end, so a reset to position 0 is visible.
        textOf(back).moveCursor(QTextCursor::End);
        peekBackOut();
        controller().memberPeeks().returnPeekedNote(back.id, *stack, false);
        // Lands the flight first, so the second peek falls between the landing and the reset of
        // the text.
        animator->landNew();
        if (peeksAgain)
            peekBackOut();
        // By 0.42 s after the landing the reset has either run or been skipped.
        scheduler.advanceSeconds(0.42);
        // Position 0 is expected exactly when the note stayed home. A note that is out again may
        // be in use, and its cursor must not jump.
        EXPECT_EQ(textOf(back).textCursor().position() == 0, !peeksAgain);
        // The round that peeks again ends with the note still listed as out, so the list is
        // emptied before the stack is left.
        stack->peekedOutIDs.clear();
    }
}

TEST_F(StackReturnPeekTest, AnOpenContextPopoverClosesBeforeTheReturn)
{
    peekBackOut();
    desktop->room<NoteContextPopovers>().presentContextPopoverCentered(back.id, false);
    ASSERT_TRUE(isContextPopoverShown(back.id));

    // This call closes the popover and returns without moving the note, so the note is still
    // listed as out right after it.
    controller().memberPeeks().returnPeekedNote(back.id, *stack, false);
    EXPECT_TRUE(stack->peekedOutIDs.contains(back.id));
    EXPECT_TRUE(announced->isEmpty());

    // The return resumes on its own once the popover has gone; no second call is made. Closing
    // needs real events as well as the manual clock.
    ASSERT_TRUE(processEventsUntil([this] {
        scheduler.advanceSeconds(0.05);
        return stack->peekedOutIDs.isEmpty();
    }));
    EXPECT_FALSE(isContextPopoverShown(back.id));
    EXPECT_EQ(announcements(), QStringList{u"Returned note to stack"_s});
}

// Adds the case where the returned note is being typed in while an input method's window is open.
// The return must then end the input first and come back for the note later.
class StackReturnInputDismissalTest : public StackReturnPeekTest
{
protected:
    // The note is typed in with a candidate window of its input method up.
    QWidget &typeWithCandidateWindow()
    {
        peekBackOut();
        // The window's activation settles first, so that it hands the keyboard to no one later.
        NoteWindow &window = *desktop->window(back.id);
        // Focus moves in order: the window is activated, the deferred start-up work runs, and then
        // the text takes the keyboard. Setting the text's focus earlier would let that start-up
        // work interfere.
        window.activateWindow();
        EXPECT_TRUE(processEventsUntil(
            [&] { return QGuiApplication::focusWindow() == window.windowHandle(); }));
        // What the windows' start-up put off for their next turn (the text's first focus).
        scheduler.advanceSeconds(0.01);
        textOf(back).setFocus();
        EXPECT_TRUE(processEventsUntil([this] { return textOf(back).hasFocus(); }));
        EXPECT_TRUE(textViewHasKeyboard(back.id));
        // Like an input method's candidate list, it never takes the activation.
        candidates = new QWidget(&window, Qt::Tool);
        candidates->setAttribute(Qt::WA_ShowWithoutActivating);
        candidates->resize(120, 60);
        candidates->show();
        return *candidates;
    }

    // The widget is a child of the note's window, which may be destroyed first. The pointer then
    // becomes null and deleting it does nothing.
    QPointer<QWidget> candidates;
    void TearDown() override
    {
        // Deleted ahead of the base's teardown, while the rest of the fixture still stands.
        delete candidates.data();
        StackReturnPeekTest::TearDown();
    }
};

TEST_F(StackReturnInputDismissalTest, TheFirstReturnOnlyDismissesTheInput)
{
    QWidget &candidateWindow = typeWithCandidateWindow();
    controller().memberPeeks().returnPeekedNote(back.id, *stack, false);

    // The note stays out, the keyboard passes from the text to the window itself, and activating
    // the window again must not refocus the text. The event name is what tells the pending
    // transition to finish the return.
    EXPECT_TRUE(stack->peekedOutIDs.contains(back.id));
    EXPECT_TRUE(windowHoldsOwnKeyboard(back.id));
    EXPECT_TRUE(desktop->window(back.id)->keepsEditorBlurredOnActivation);
    EXPECT_EQ(stack->pendingGeometryTransitionEvent, u"return-peek-input-dismissal"_s);
    EXPECT_TRUE(announced->isEmpty());

    // Once the candidate window has gone, the pending transition brings the note home.
    candidateWindow.hide();
    // Drains the pending transition by hand, now that the candidate window no longer stands in its
    // way.
    controller().geometryGuard().drainPendingGeometryTransition(*stack);
    ASSERT_TRUE(processEventsUntil([this] {
        scheduler.advanceSeconds(0.01);
        return stack->peekedOutIDs.isEmpty();
    }));
    EXPECT_EQ(announcements(), QStringList{u"Returned note to stack"_s});
}

TEST_F(StackReturnInputDismissalTest, TypingAgainBeforeThePendingReturnKeepsTheNoteOut)
{
    QWidget &candidateWindow = typeWithCandidateWindow();
    controller().memberPeeks().returnPeekedNote(back.id, *stack, false);
    // Focusing the text again shows that the user went on typing, which has to cancel the pending
    // return even though the candidate window closes next.
    textOf(back).setFocus();
    candidateWindow.hide();
    controller().geometryGuard().drainPendingGeometryTransition(*stack);
    // Gives a return that was wrongly kept the time to run, so the check below does not pass
    // merely for being early.
    scheduler.advanceSeconds(0.5);
    QCoreApplication::processEvents();
    EXPECT_TRUE(stack->peekedOutIDs.contains(back.id));
    EXPECT_TRUE(announced->isEmpty());
}

TEST_F(StackReturnPeekTest, ANoteOffTheDesktopInViewLeavesItsStackInstead)
{
    peekBackOut();
    // A note on another desktop cannot fly back into a pile in view, so the return becomes a
    // removal.
    sendToOtherDesktop(back.id);
    controller().memberPeeks().returnPeekedNote(back.id, *stack, false);
    EXPECT_EQ(controller().stackHolding(back.id), nullptr);
    EXPECT_EQ(announcements().constLast(), u"Removed from stack"_s);
}

TEST_F(StackReturnPeekTest, ALateReturnForADissolvedStackLeavesTheSavedStacksAlone)
{
    const StackPersistenceFile::Entry entry = savedEntry({front.id, back.id});
    controller().savedStacks.upsert(entry);
    // The final true keeps the saved entry, though the live stack goes.
    controller().stackLifecycle().dissolveStack(stack, false, false, true);
    // This stack is never registered, so it acts like one that a delayed call still holds after it
    // was dissolved.
    NoteStack *late = makeStack({front.id, back.id});
    late->peekedOutIDs = {back.id};
    sendToOtherDesktop(back.id);
    // Forgets what the dissolve may have announced, so that the emptiness checked below concerns
    // the late return.
    announced->clear();

    // The note is on another desktop, which for a registered stack would mean removal. Carried out
    // here, it would strike the note from a saved stack that the user still has.
    controller().memberPeeks().returnPeekedNote(back.id, *late, false);
    EXPECT_EQ(controller().savedStacks.entryWithID(entry.id)->orderedNoteIDs, entry.orderedNoteIDs);
    EXPECT_TRUE(announced->isEmpty());
}

TEST_F(StackReturnPeekTest, ANoteOfAClosedSavedStackReopensIt)
{
    controller().savedStacks.upsert(savedEntry({front.id, back.id}));
    // Afterwards the note is known from its saved entry alone, so the lookup among live stacks
    // fails and the saved ones are tried.
    controller().stackLifecycle().dissolveStack(stack, false, false, true);
    ASSERT_EQ(controller().stackHolding(back.id), nullptr);
    // The opening itself is the saved stacks' own, tested with them.
    EXPECT_TRUE(controller().memberPeeks().returnPeekedNoteIfOut(back.id));
}

TEST_F(StackReturnPeekTest, AStackOnEveryDesktopTakesItsNoteBack)
{
    // Such a stack is in view wherever the user is, so the return takes the ordinary path and the
    // note stays a member.
    stack->membersShowOnAllSpaces = true;
    peekBackOut();
    controller().memberPeeks().returnPeekedNote(back.id, *stack, false);
    EXPECT_EQ(controller().stackHolding(back.id), stack);
    EXPECT_EQ(announcements(), QStringList{u"Returned note to stack"_s});
}

TEST_F(StackReturnPeekTest, ASilentReturnOnlyRestoresTheBookkeeping)
{
    // The strip form is set by hand to show that a silent return gives it up, along with its
    // recorded frames.
    stack->isCompressed = true;
    stack->compress.compressedFrames = controller().layout();
    peekBackOut();
    // Being on another desktop would normally remove the note; a silent return skips that check
    // and keeps the membership.
    sendToOtherDesktop(back.id);
    const QHash<QUuid, Rect> layout = controller().layout();
    controller().memberPeeks().returnPeekedNote(back.id, *stack, true);

    EXPECT_EQ(controller().stackHolding(back.id), stack);
    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
    EXPECT_FALSE(stack->isCompressed);
    EXPECT_FALSE(stack->compress.compressedFrames);
    // Silent means that neither the layout nor the window moves: the note still stands beside the
    // pile and has no pile frame. Placing it is left to the caller.
    EXPECT_EQ(controller().layout(), layout);
    EXPECT_EQ(desktop->window(back.id)->frame(), besidePile);
    EXPECT_TRUE(animator->legs.isEmpty());
    EXPECT_TRUE(announced->isEmpty());
    EXPECT_FALSE(stack->hover.hoverTrackers.contains(back.id));
}

TEST_F(StackReturnPeekTest, RecallingReturnsEveryPeekedMemberAndRelaysThePileOnce)
{
    peekBackOut();
    controller().stackCompression().recallPeekedNotes(*stack);
    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
    EXPECT_TRUE(controller().layout().contains(back.id));
    // One flight for the recall as a whole, and unlike a single return it announces nothing.
    ASSERT_EQ(animator->legs.size(), 1);
    EXPECT_TRUE(announced->isEmpty());
}

TEST_F(StackReturnPeekTest, RecallingAlsoReleasesAPeekedMemberWithoutAWindow)
{
    peekBackOut();
    // A member out of the pile whose window is gone: nothing flies, yet it is out no longer.
    const QUuid windowless = QUuid::createUuid();
    // The member is made up from an id alone, without a note or window, and entered in the same
    // lists that a real peek fills.
    stack->orderedNoteIDs.append(windowless);
    stack->peekedOutIDs.append(windowless);
    stack->peekedOutFrames.insert(windowless, besidePile);
    controller().stackCompression().recallPeekedNotes(*stack);
    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
    EXPECT_FALSE(stack->peekedOutFrames.contains(windowless));
    EXPECT_TRUE(controller().layout().contains(back.id));
    // The windowless member must neither add a flight nor stop the real one from flying.
    ASSERT_EQ(animator->legs.size(), 1);
}

TEST_F(StackReturnPeekTest, NoReturnForTheDraggedNoteOrWhileTheStackIsDragged)
{
    peekBackOut();
    desktop->room<ObservedNoteState>().setDraggingNoteID(back.id);
    EXPECT_FALSE(controller().memberPeeks().returnPeekedNoteIfOut(back.id));
    // Cleared so that the next refusal can be put down to the stack's drag and nothing else.
    desktop->room<ObservedNoteState>().setDraggingNoteID(std::nullopt);

    // An empty session is enough: that there is one is what blocks the return, not its contents.
    stack->drag.dragSession = StackDragSession{};
    EXPECT_FALSE(controller().memberPeeks().returnPeekedNoteIfOut(back.id));
    stack->drag.dragSession.reset();
    EXPECT_TRUE(stack->peekedOutIDs.contains(back.id));

    // A note in no live stack and no saved one has no stack to reopen.
    NoteRecord loose = note(u"loose"_s, {700, 100, 300, 400});
    EXPECT_FALSE(controller().memberPeeks().returnPeekedNoteIfOut(loose.id));
    EXPECT_EQ(controller().memberPeeks().peekedOutState(loose.id), std::nullopt);
}

TEST_F(StackReturnPeekTest, TheLowestMemberOfAColumnSharesItsLeftEdgeWithinHalfAPoint)
{
    struct Case
    {
        double offset;
        bool sameColumn;
    };
    // The front's left edge is at 100. At 100.4 and 99.6 the note is in its column, so the front,
    // standing lower, is the answer. At 100.5 the limit itself is already outside, and the note is
    // alone in its column and its own lowest member.
    for (const Case &c : {Case{0.4, true}, Case{0.5, false}, Case{-0.4, true}}) {
        SCOPED_TRACE(c.offset);
        QHash<QUuid, Rect> layout = controller().layout();
        layout.insert(front.id, Rect(100, 100, 300, 400));
        layout.insert(back.id, Rect(100 + c.offset, 120, 300, 400));
        controller().setLayout(layout);
        EXPECT_EQ(controller().memberPeeks().lowestAlignedMember(back.id, *stack),
                  c.sameColumn ? front.id : back.id);
    }
    // Once peeked out the note has no pile frame to compare, so there is no answer at all.
    peekBackOut();
    EXPECT_EQ(controller().memberPeeks().lowestAlignedMember(back.id, *stack), std::nullopt);
}

// Four members of one size in the strip form; the deepest comes back.
class StackCompressedReturnTest : public StacksFixture
{
protected:
    void SetUp() override
    {
        StacksFixture::SetUp();
        for (int i = 0; i < 4; ++i)
            members.append(note(u"member %1"_s.arg(i), stripFrame(i)));
        seedNotes(members);
        startStacks();
        animator = installFakeAnimator();
        QList<std::pair<QUuid, Rect>> frames;
        for (int i = 0; i < 4; ++i)
            frames.append({members.at(i).id, stripFrame(i)});
        stack = stackAt(frames);
        // Puts the stack into the strip form without running the compression: the flag and the
        // recorded frames must agree with the layout just set.
        stack->isCompressed = true;
        stack->compress.compressedFrames = controller().layout();
        // With member 3 out, member 2 becomes the deepest one still tucked in, and so the anchor
        // that the strips are laid from.
        peekOut(controller(), *desktop, *stack, members.at(3).id, Rect(500, 300, 300, 200));
    }

    // The anchor, member 2, keeps its top edge at 700; each member stands 8 points above the
    // one in front.
    static Rect stripFrame(int i) { return Rect(100, 500 + 8 * (i - 2), 300, 200); }

    QList<NoteRecord> members;
    NoteStack *stack = nullptr;
    FakeFrameAnimator *animator = nullptr;
};

TEST_F(StackCompressedReturnTest, TheReturnedNoteSlidesBackIntoTheStrips)
{
    // The anchor comes with its current frame, because the strips are rebuilt around it and it
    // must not move itself.
    const std::optional<MemberPeeks::CompressedReturnAnchor> anchor =
        controller().memberPeeks().compressedReturnAnchor(*stack, false);
    ASSERT_TRUE(anchor);
    EXPECT_EQ(anchor->noteID, members.at(2).id);
    EXPECT_EQ(anchor->frame, Rect(100, 500, 300, 200));
    EXPECT_FALSE(controller().memberPeeks().compressedReturnAnchor(*stack, true));

    controller().memberPeeks().returnPeekedNote(members.at(3).id, *stack, false);

    QList<double> tops;
    for (const NoteRecord &member : members)
        tops.append(controller().layout().value(member.id).maxY());
    // Tops are y plus the height of 200. Member 0 is at 500 - 16, giving 684, and the returned
    // member 3 is at 508, giving 708, back in its old strip.
    EXPECT_EQ(tops, (QList<double>{684, 692, 700, 708}));
    EXPECT_TRUE(stack->isCompressed);
    EXPECT_EQ(stack->compress.compressedFrames->value(members.at(3).id), stripFrame(3));
    // The note has no content change in the store yet.
    EXPECT_EQ(stack->compress.compressedContentRevisions.value(members.at(3).id, 99), 0u);
    // Only the returned note was away from its strip.
    ASSERT_EQ(animator->legs.size(), 1);
    ASSERT_EQ(animator->legs[0].moves.size(), 1);
    // The other three already stood on their strips, so moving them as well would be needless
    // motion.
    EXPECT_EQ(animator->legs[0].moves[0].window, desktop->window(members.at(3).id));
}

TEST_F(StackCompressedReturnTest, ACollapsedStackTakesItsNewStripsWithoutAFlight)
{
    stack->isCollapsed = true;
    // The peek list is cleared by hand because the retuck is called directly, without the return
    // that would have done it.
    stack->peekedOutIDs.clear();
    // The anchor and its frame are passed in, so the strips are computed from member 2 at 500 and
    // member 3 lands at 508.
    controller().memberPeeks().retuckIntoCompressedStack(members.at(3).id, *stack, members.at(2).id,
                                                         stripFrame(2));
    EXPECT_TRUE(stack->isCompressed);
    EXPECT_EQ(stack->compress.compressedFrames->value(members.at(3).id), stripFrame(3));
    // A collapsed stack has no windows on view to fly, yet its frames must be right for when it
    // expands.
    EXPECT_TRUE(animator->legs.isEmpty());
}

TEST_F(StackCompressedReturnTest, AnAnchorWithoutAWindowTurnsTheStackIntoAnOrdinaryPile)
{
    // The deepest tucked member left its window behind; only its pile frame remains.
    const QUuid windowless = QUuid::createUuid();
    // Index 3 puts it between members 2 and 3. With member 3 out, it is the deepest tucked member
    // and would be chosen as the anchor.
    stack->orderedNoteIDs.insert(3, windowless);
    QHash<QUuid, Rect> layout = controller().layout();
    layout.insert(windowless, Rect(100, 516, 300, 200));
    // The pile frame makes it look like any tucked member; what it lacks is the window.
    controller().setLayout(layout);

    controller().memberPeeks().returnPeekedNote(members.at(3).id, *stack, false);
    // With no window to lay the strips from, the whole compressed state is dropped, including what
    // was kept for restoring it. The returning note still counts as home.
    EXPECT_FALSE(stack->isCompressed);
    EXPECT_FALSE(stack->compress.compressedFrames);
    EXPECT_FALSE(stack->compress.compressedRestore);
    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
}
