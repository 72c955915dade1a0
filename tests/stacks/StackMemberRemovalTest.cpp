/*
 * Checks what happens when a note leaves a stack: its membership goes first, the remaining members
 * close ranks or the stack dissolves, and a closing window fades before it goes. Tests call
 * start() first, usually build a resting stack with pile(), then remove a member through the
 * window manager or the controller's member moves. Three things move on separately: flights when
 * the fake animator lands them, fades through fadeTo(), and deferred work when the scheduler runs.
 * Results are read from the stack, the layout, the recorded flight legs and the stored notes.
 */
#include "FakeFrameAnimator.h"
#include "NoteTextViewDriver.h"
#include "StackTestDesktops.h"
#include "StacksFixture.h"
#include "model/arrange/MemberRemovalReflowMath.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/geometry/PileLayout.h"
#include "stacks/members/MemberMoves.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QVariantAnimation>
#include <QtWidgets/QTextEdit>

// Members leaving a stack through the real controller and window manager: the pile's flights
// go to a fake animator, the close fade runs on its own animation, moved on by the test.
class StackMemberRemovalTest : public StacksFixture
{
protected:
    NoteRecord a = note(QStringLiteral("a"), {100, 100, 300, 400});
    NoteRecord b = note(QStringLiteral("b"), {120, 130, 300, 400});
    NoteRecord c = note(QStringLiteral("c"), {140, 160, 300, 400});
    NoteRecord blank = note(QString(), {400, 100, 300, 400});
    FakeFrameAnimator *animator = nullptr;
    StackTestDesktops desktops;

    // Notes are seeded before the stacks start, so that all four have a window when the loop
    // dereferences it. Call this first in a test: window() and pile() rely on those windows.
    void start()
    {
        seedNotes({a, b, c, blank});
        startStacks();
        animator = installFakeAnimator();
        for (const QUuid &id : {a.id, b.id, c.id, blank.id})
            desktop->window(id)->virtualDesktops = &desktops;
    }

    NoteWindow &window(const NoteRecord &record) { return *desktop->window(record.id); }
    Rect screen() { return *FlightWindowFrames::visibleScreenFrame(window(a)); }

    // A live stack whose members stand in a pile rising from the first one's frame.
    NoteStack *pile(const QList<QUuid> &members)
    {
        // Works only for the four notes of the fixture, since record() gives null for other ids
        // and its result is dereferenced below. The layout is copied, extended and set back whole.
        NoteStack *stack = registeredStack(members);
        QHash<QUuid, Rect> layout = controller().layout();
        for (qsizetype i = 0; i < members.size(); ++i) {
            // Three members get y 100, 130 and 160 with one x and one size; y grows upwards, so
            // each later member shows above the one before.
            const Rect frame(100, 100 + 30 * i, 300, 400);
            layout.insert(members[i], frame);
            window(*record(members[i])).setFrame(frame);
        }
        controller().setLayout(layout);
        return stack;
    }

    const NoteRecord *record(const QUuid &id)
    {
        for (const NoteRecord *r : {&a, &b, &c, &blank})
            if (r->id == id)
                return r;
        return nullptr;
    }

    // Fades are direct children of the member moves object, listed oldest first, which lets a test
    // tell a first fade from a second.
    QList<QVariantAnimation *> fades()
    {
        return controller().memberMoves().findChildren<QVariantAnimation *>(
            Qt::FindDirectChildrenOnly);
    }

    // The fade started last; an ended one is deleted on a later turn.
    QVariantAnimation *latestFade()
    {
        const QList<QVariantAnimation *> running = fades();
        return running.isEmpty() ? nullptr : running.last();
    }

    // Moves the fade to a point of its run; its end runs when it reaches the end.
    static void fadeTo(QVariantAnimation *fade, double fraction)
    {
        fade->setCurrentTime(int(fade->duration() * fraction));
    }
};

// Membership and reflow are checked before the fade is moved at all, because both happen within
// the close call, while the window outlives them until the fade ends.
TEST_F(StackMemberRemovalTest, ClosingAMemberOfThreeClosesRanksThenFadesAndClosesTheWindow)
{
    start();
    NoteStack *stack = pile({a.id, b.id, c.id});
    QPointer<NoteWindow> closing = &window(b);
    QList<double> alphas;
    QObject::connect(closing, &NoteWindow::alphaValueChanged,
                     [&alphas](double alpha) { alphas.append(alpha); });

    desktop->closeNote(b.id, true, true);

    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{a.id, c.id}));
    EXPECT_FALSE(controller().layout().contains(b.id));
    EXPECT_EQ(desktop->room<ObservedNoteState>().radioSuppressedForCloseNoteID(), b.id);
    ASSERT_EQ(animator->legs.size(), 1);
    EXPECT_DOUBLE_EQ(animator->legs[0].seconds, 0.24);
    // The front stays where the front of the pile was; every member takes its size.
    const QList<Rect> expected = MemberRemovalReflowMath::reflowedPile(
        2, {300, 400}, Rect(100, 100, 300, 400), screen(), window(a).currentTitleBandHeight);
    EXPECT_EQ(controller().layout().value(a.id), expected[0]);
    EXPECT_EQ(controller().layout().value(c.id), expected[1]);

    const QList<QVariantAnimation *> running = fades();
    ASSERT_EQ(running.size(), 1);
    EXPECT_EQ(running[0]->duration(), 220);
    fadeTo(running[0], 0.5);
    EXPECT_GT(closing->windowOpacity(), 0);
    EXPECT_LT(closing->windowOpacity(), 1);
    EXPECT_TRUE(desktop->window(b.id));
    fadeTo(running[0], 1);

    EXPECT_FALSE(desktop->window(b.id));
    EXPECT_FALSE(stored(b.id).isOpen);
    ASSERT_FALSE(alphas.isEmpty());
    // The last alpha announced is 1, so the opacity is put back once the fade has run instead of
    // being left faded.
    EXPECT_EQ(alphas.last(), 1);
    EXPECT_FALSE(desktop->room<ObservedNoteState>().radioSuppressedForCloseNoteID());
    EXPECT_TRUE(controller().closeFadeGenerations.isEmpty());
}

TEST_F(StackMemberRemovalTest, ClosingOneOfTwoDissolvesTheStackAndTheOtherGlidesToItsReleaseFrame)
{
    start();
    NoteStack *stack = pile({a.id, b.id});
    stack->peekSizes.insert(a.id, Size{250, 350});
    // This is {100, 100, 300, 400} with its top edge at 500. With the size 250 x 350 remembered
    // above, the release frame is {100, 150, 250, 350}: y is 500 - 350.
    const Rect before = window(a).frame();
    ASSERT_TRUE(controller().memberMoves().closeStackMemberWithFade(b.id));

    EXPECT_TRUE(controller().stacks.isEmpty());
    EXPECT_TRUE(animator->legs.isEmpty());
    // The glide is deferred: no leg exists until the scheduler runs its due work.
    scheduler.runDue();
    ASSERT_EQ(animator->legs.size(), 1);
    EXPECT_DOUBLE_EQ(animator->legs[0].seconds, 0.24);
    ASSERT_EQ(animator->legs[0].moves.size(), 1);
    // The remembered size, the window's top-left corner kept.
    EXPECT_EQ(animator->legs[0].moves[0].to, Rect(before.minX(), before.maxY() - 350, 250, 350));
}

TEST_F(StackMemberRemovalTest, TheMemberLeftByACollapsedStackIsShownAgain)
{
    start();
    NoteStack *stack = pile({a.id, b.id});
    controller().stackCollapsing().collapseStack(*stack, false);
    ASSERT_FALSE(window(a).isVisible());
    // Removed without a fade, so the dissolve is over when the call returns and must itself show
    // a, which would otherwise stay open but hidden.
    controller().memberMoves().removeNoteFromStack(b.id, *stack, false, false);
    EXPECT_TRUE(controller().stacks.isEmpty());
    EXPECT_TRUE(window(a).isVisible());
}

TEST_F(StackMemberRemovalTest, TheLastMemberStaysWithAFlightItIsAlreadyOn)
{
    start();
    NoteStack *stack = pile({a.id, b.id});
    stack->preStackFrames.insert(a.id, Rect(700, 300, 250, 350));
    controller().memberMoves().closeStackMemberWithFade(b.id);
    // Begun after the close but before the scheduler runs, so the deferred glide has to look at
    // the window's state at the moment it runs.
    window(a).beginProgrammaticFrameFlight();
    scheduler.runDue();
    EXPECT_TRUE(animator->legs.isEmpty());
    window(a).endProgrammaticFrameFlight();
}

TEST_F(StackMemberRemovalTest, ShowingTheNoteDuringTheFadeCancelsIt)
{
    start();
    pile({a.id, b.id, c.id});
    desktop->closeNote(b.id, true, true);
    // Kept so that the cancelled fade can still be moved on after the note is shown, like a tick
    // that arrives late.
    QVariantAnimation *fade = latestFade();
    ASSERT_TRUE(fade);
    fadeTo(fade, 0.45);
    ASSERT_LT(window(b).windowOpacity(), 1);

    desktop->openNoteWindow(b.id, false, false, false);
    EXPECT_EQ(window(b).windowOpacity(), 1);
    EXPECT_FALSE(desktop->room<ObservedNoteState>().radioSuppressedForCloseNoteID());
    fadeTo(fade, 0.8);
    EXPECT_EQ(window(b).windowOpacity(), 1);
    fadeTo(fade, 1);
    ASSERT_TRUE(desktop->window(b.id));
    EXPECT_EQ(window(b).windowOpacity(), 1);
    EXPECT_TRUE(stored(b.id).isOpen);
}

TEST_F(StackMemberRemovalTest, ClosingTwiceLetsTheSecondFadeDecide)
{
    start();
    QHash<QUuid, Rect> layout;
    layout.insert(a.id, a.frame);
    controller().setLayout(layout);
    ASSERT_TRUE(controller().memberMoves().closeStackMemberWithFade(a.id));
    ASSERT_TRUE(controller().memberMoves().closeStackMemberWithFade(a.id));
    const QList<QVariantAnimation *> running = fades();
    ASSERT_EQ(running.size(), 2);
    // The first fade ends while the second is still under way. Only the newest fade of a note may
    // close it, so the window has to survive this one.
    fadeTo(running[0], 1);
    EXPECT_TRUE(desktop->window(a.id));
    fadeTo(running[1], 1);
    EXPECT_FALSE(desktop->window(a.id));
    EXPECT_FALSE(stored(a.id).isOpen);
}

TEST_F(StackMemberRemovalTest, ABlankNoteInNoStackIsDeletedUnlessTextArrivesDuringTheFade)
{
    start();
    controller().setLayout({{blank.id, blank.frame}});
    controller().memberMoves().closeStackMemberWithFade(blank.id);
    // Deleted, not just closed. The choice is made when the fade ends, as the second half shows.
    fadeTo(latestFade(), 1);
    EXPECT_FALSE(store->noteByID(blank.id));

    NoteRecord late = note(QString(), {400, 100, 300, 400});
    store->insertNote(late);
    desktop->openNoteWindow(late.id, false, false, false);
    controller().setLayout({{late.id, late.frame}});
    controller().memberMoves().closeStackMemberWithFade(late.id);
    textEditOf(*desktop->noteTextView(late.id)).insertPlainText(QStringLiteral("typed in time"));
    // The ended first fade may still be waiting for its deletion, so the one started last is
    // taken.
    fadeTo(latestFade(), 1);
    ASSERT_TRUE(store->noteByID(late.id));
    EXPECT_FALSE(stored(late.id).isOpen);
    EXPECT_TRUE(stored(late.id).text.contains(QStringLiteral("typed in time")));
}

TEST_F(StackMemberRemovalTest, ABlankNoteOfASavedStackIsClosedNotDeleted)
{
    start();
    // Only the saved stack names the note; no live stack holds it. That is enough to keep a note
    // without text, which would be deleted otherwise.
    controller().savedStacks.upsert(savedEntry({blank.id, a.id}));
    controller().setLayout({{blank.id, blank.frame}});
    controller().memberMoves().closeStackMemberWithFade(blank.id);
    fadeTo(latestFade(), 1);
    ASSERT_TRUE(store->noteByID(blank.id));
    EXPECT_FALSE(stored(blank.id).isOpen);
}

// Peek state lives in three containers beside the member order. Each has to drop b, or the stack
// would still name a note that has left it.
TEST_F(StackMemberRemovalTest, APeekedOutMemberLeavesItsPeekBeforeTheReflow)
{
    start();
    NoteStack *stack = pile({a.id, b.id, c.id});
    stack->peekedOutIDs = {b.id};
    stack->peekedOutFrames.insert(b.id, Rect(1200, 100, 300, 400));
    stack->dragPoppedIDs.insert(b.id);
    controller().memberMoves().closeStackMemberWithFade(b.id);
    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
    EXPECT_TRUE(stack->peekedOutFrames.isEmpty());
    EXPECT_TRUE(stack->dragPoppedIDs.isEmpty());
    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{a.id, c.id}));
}

TEST_F(StackMemberRemovalTest, AReflowParkedBehindAFlightRunsOnceItLandsAndLeavesSavedStacksAlone)
{
    start();
    NoteStack *stack = pile({a.id, b.id, c.id});
    controller().frameFlights().flyFrames({{&window(c), Rect(100, 200, 300, 400)}}, 0.5,
                                          std::nullopt, {}, 0);
    ASSERT_EQ(stack->inFlightAnimations, 1);

    // Order and layout change at once even during the flight; only the movement of the windows is
    // put off, with the front's frame kept as its anchor.
    controller().memberMoves().removeNoteFromStack(b.id, *stack, false, false);
    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{a.id, c.id}));
    EXPECT_FALSE(controller().layout().contains(b.id));
    ASSERT_TRUE(stack->pendingMemberRemovalReflow);
    EXPECT_EQ(stack->pendingMemberRemovalReflow->anchor, Rect(100, 100, 300, 400));
    EXPECT_EQ(animator->legs.size(), 1);

    // Saved after the removal and naming b and a, so a landing that rewrote saved stacks from the
    // live members a and c would show in the comparison.
    controller().savedStacks.upsert(savedEntry({b.id, a.id}));
    const QList<StackPersistenceFile::Entry> saved = controller().savedStacks.entries();
    animator->land(0);
    EXPECT_FALSE(stack->pendingMemberRemovalReflow);
    ASSERT_EQ(animator->legs.size(), 2);
    // The release's own pace: a removal names none.
    EXPECT_DOUBLE_EQ(animator->legs[1].seconds, 0.48);
    EXPECT_EQ(controller().savedStacks.entries(), saved);
}

TEST_F(StackMemberRemovalTest, AStackWhoseRemainingMembersAllPeekOutDissolves)
{
    start();
    NoteStack *stack = pile({a.id, b.id, c.id});
    // After b goes, a and c are still members but neither is tucked in the pile, so two members do
    // not keep the stack alive.
    stack->peekedOutIDs = {a.id, c.id};
    controller().memberMoves().removeNoteFromStack(b.id, *stack, false, false);
    EXPECT_TRUE(controller().stacks.isEmpty());
}

TEST_F(StackMemberRemovalTest, EditSizesPreferThePeekSizeAndSkipPeekedOutAndLooseNotes)
{
    start();
    NoteStack *stack = pile({a.id, b.id, c.id});
    // Only A has a size of its own in the pile.
    stack->peekSizes = {{a.id, Size{200, 300}}};
    stack->preStackFrames.insert(a.id, Rect(0, 0, 400, 500));
    stack->preStackFrames.insert(b.id, Rect(0, 0, 260, 380));
    stack->preStackFrames.insert(c.id, Rect(0, 0, 260, 380));
    stack->peekedOutIDs = {c.id};
    // a takes 200 x 300 from its peek size over the 400 x 500 from before; b has no peek size and
    // falls back to 260 x 380; c peeks out and blank is in no stack, so neither gets an entry.
    const QHash<QUuid, Size> sizes =
        controller().memberMoves().memberRememberedSizes({a.id, b.id, c.id, blank.id});
    EXPECT_EQ(sizes, (QHash<QUuid, Size>{{a.id, Size{200, 300}}, {b.id, Size{260, 380}}}));
    EXPECT_FALSE(controller().memberMoves().departureFrame(blank.id));
}

TEST_F(StackMemberRemovalTest, TheReleaseFrameFitsTheVisibleFrameKeepingTheTopLeftCorner)
{
    start();
    NoteStack *stack = pile({a.id, b.id});
    const Rect v = screen();
    // No size of their own in the pile: their frames from before decide.
    stack->peekSizes.clear();
    // a stands with its top edge at 500, so 250 x 350 lands at {100, 150}. b wants 500 more than
    // the screen in both directions and is cut to the whole visible frame.
    stack->preStackFrames.insert(a.id, Rect(0, 0, 250, 350));
    stack->preStackFrames.insert(b.id, Rect(0, 0, v.width() + 500, v.height() + 500));
    const Rect top = window(a).frame();
    EXPECT_EQ(controller().memberMoves().departureFrame(a.id),
              Rect(top.minX(), top.maxY() - 350, 250, 350));
    EXPECT_EQ(controller().memberMoves().departureFrame(b.id), v);
    EXPECT_EQ(controller().pileGeometry().lastTuckedMemberID(*stack), b.id);
}

TEST_F(StackMemberRemovalTest, AReformedPileFliesIntoItsLayout)
{
    start();
    NoteStack *stack = registeredStack({a.id, b.id});
    window(b).setFrame(Rect(600, 300, 300, 400));
    controller().pileLayout().relayoutAfterMembershipChange(*stack, {screen(), screen(), {}}, {},
                                                            false, {}, window(a).frame(), true);
    ASSERT_EQ(animator->legs.size(), 1);
    EXPECT_DOUBLE_EQ(animator->legs[0].seconds, 0.45);
    // The layout holds the target as soon as the flight starts; the window gets there only on
    // landing.
    EXPECT_NE(window(b).frame(), controller().layout().value(b.id));
    animator->land(0);
    // Windows stand on whole points.
    const Rect landed = window(b).frame();
    const Rect laidOut = controller().layout().value(b.id);
    EXPECT_NEAR(landed.minX(), laidOut.minX(), 1);
    EXPECT_NEAR(landed.maxY(), laidOut.maxY(), 1);
    EXPECT_EQ(landed.size, laidOut.size);
}
