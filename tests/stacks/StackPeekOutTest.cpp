/*
 * Peeks members out of a three-note pile and follows each peek from the call, through its flight,
 * to the settle that ends the sliding mark and reports completion. Time and flights are both
 * driven by hand: a test lands the legs on the animator, then advances the scheduler past the
 * settle delay or the unfold delay. peekMemberOut acts on the pile as it stands, while requestPeek
 * first opens a collapsed or compressed stack and peeks in a delayed step. Tests often reset the
 * peeked list and the layout directly, and these two must be put back together for the member to
 * count as tucked again.
 */
#include "../windows/AskedOwner.h"
#include "FakeFrameAnimator.h"
#include "StackPeekFixture.h"
#include "TestShell.h"
#include "platform/desktop/AlertRequest.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/geometry/StackCompression.h"
#include "stacks/peek/MemberPeeks.h"
#include "stacks/peek/NoteStackPeekState.h"
#include "stacks/peek/PeekController.h"
#include "widgets/popovers/AnchoredAlert.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/manager/rooms/shell/ShellDeletion.h"
#include "windows/window/NoteChromeState.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QMessageBox>

// Peeking a member out of its pile, asked for directly or through a request that first brings
// a collapsed or compressed stack back, and the settle after its flight.
class StackPeekOutTest : public StackPeekFixture
{
protected:
    int completions = 0;
    // Each call gives a new callback onto the same counter, so a test that passes several sees the
    // total of all of them.
    std::function<void()> countCompletion()
    {
        return [this] {
            ++completions;
        };
    }
    bool isPeeked(const NoteRecord &record) const
    {
        return stack->peekedOutIDs.contains(record.id);
    }
};

TEST_F(StackPeekOutTest, APeekFliesTheMemberBesideThePileOutOfTheLayoutAndSettlesIt)
{
    startPile();
    // The title is forced visible beforehand so that the check below can show the peek clearing
    // it.
    desktop->room<NoteChromeStates>().setForceTitleVisible(true, b.id);
    QStringList said;
    // Connected before the peek because the announcement is made during the call itself.
    QObject::connect(&controller(), &StackController::announced,
                     [&said](const QString &text) { said.append(text); });
    controller().memberPeeks().peekMemberOut(b.id, *stack, false, countCompletion());

    EXPECT_EQ(stack->peekedOutIDs, QList<QUuid>{b.id});
    EXPECT_FALSE(controller().layout().contains(b.id));
    EXPECT_TRUE(controller().layout().contains(a.id) && controller().layout().contains(c.id));
    EXPECT_EQ(stack->peek.peekedOutSide, PeekSide::Right);
    const Rect target = stack->peekedOutFrames.value(b.id);
    // The pile spans x 200 to 500, so with the gap of 24 the peeked note must start at 524 or
    // further right.
    EXPECT_GE(target.minX(), c.frame.maxX() + 24) << "clear of the pile on its right";
    ASSERT_EQ(legsOf(b).size(), 1);
    EXPECT_DOUBLE_EQ(legsOf(b).first()->seconds, 0.22);
    EXPECT_TRUE(controller().memberChrome().slidingPeekIDs.contains(b.id));
    EXPECT_TRUE(desktop->room<NoteChromeStates>().chromeState(b.id)->isSlidingPeek());
    EXPECT_FALSE(desktop->room<NoteChromeStates>().isTitleForcedVisible(b.id));
    EXPECT_EQ(said, QStringList{QStringLiteral("Peeked note out of stack")});
    // The rest of the pile closes up with the peek's own pace.
    for (const NoteRecord *member : {&a, &c}) {
        for (const FakeFrameAnimator::Leg *leg : legsOf(*member))
            EXPECT_DOUBLE_EQ(leg->seconds, 0.22);
    }

    animator->landNew();
    // The settle delay is split in two: after 0.05 s the note still counts as sliding, and the
    // second 0.05 s reaches 0.1 s and runs the settle.
    scheduler.advanceSeconds(MemberPeeks::peekSettleDelay / 2);
    EXPECT_TRUE(controller().memberChrome().slidingPeekIDs.contains(b.id))
        << "settles 0.1 s after the flight";
    EXPECT_EQ(completions, 0);
    scheduler.advanceSeconds(MemberPeeks::peekSettleDelay / 2);
    EXPECT_FALSE(controller().memberChrome().slidingPeekIDs.contains(b.id));
    EXPECT_FALSE(desktop->room<NoteChromeStates>().chromeState(b.id)->isSlidingPeek());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(windowOf(b).frame(), target);
}

TEST_F(StackPeekOutTest, APeekIsRefusedWithoutACompletionWhereThePileCannotGiveAMember)
{
    startPile();
    // Each entry puts the pile into one state that must block a peek of b. The loop applies it,
    // tries the peek and then undoes it.
    const QList<std::pair<const char *, std::function<void()>>> refusals{
        {"custom sort",
         [this] {
             stack->customSort.isCustomSortActive = true;
         }},
        {"collapsed",
         [this] {
             controller().stackCollapsing().collapseStack(*stack, false);
         }},
        {"whole stack peeked",
         [this] {
             controller().peek().changeWholeStackPeek(
                 [this](auto &peeks) { peeks[stack->id].isPeekedOut = true; });
         }},
        {"no pile frame",
         [this] {
             QHash<QUuid, Rect> layout = controller().layout();
             layout.remove(b.id);
             controller().setLayout(layout);
         }},
        {"last visible tucked member",
         [this] {
             // With a and c marked as out, b is the only member still tucked, and a pile does not
             // give up its last one.
             stack->peekedOutIDs = {a.id, c.id};
         }},
    };
    for (const auto &[name, refuse] : refusals) {
        SCOPED_TRACE(name);
        const QHash<QUuid, Rect> layout = controller().layout();
        const QList<QUuid> peeked = stack->peekedOutIDs;
        refuse();
        // Read after the refusal is set up, since the last case edits this very list. The earlier
        // copy serves only to restore it.
        const QList<QUuid> peekedBefore = stack->peekedOutIDs;
        controller().memberPeeks().peekMemberOut(b.id, *stack, false, countCompletion());
        EXPECT_EQ(stack->peekedOutIDs, peekedBefore);
        EXPECT_TRUE(legsOf(b).isEmpty());
        // All the states are undone after every case, whichever one was set, so that the next case
        // is refused for its own reason alone. The saved layout goes back after the expansion,
        // overwriting whatever that did to the frames.
        stack->customSort.isCustomSortActive = false;
        controller().stackCollapsing().expandStack(*stack, false, false);
        controller().peek().changeWholeStackPeek([this](auto &peeks) { peeks.remove(stack->id); });
        controller().setLayout(layout);
        stack->peekedOutIDs = peeked;
    }
    // One second outlasts both the 0.1 s settle and the 0.38 s unfold delay used in these tests,
    // so a late completion would be caught here.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(completions, 0);
}

TEST_F(StackPeekOutTest, TheLastVisibleTuckedMemberStaysAndACompressedPileDecompressesFirst)
{
    startPile();
    controller().memberPeeks().peekMemberOut(b.id, *stack, false);
    landAndSettle();
    controller().memberPeeks().peekMemberOut(a.id, *stack, false);
    ASSERT_TRUE(isPeeked(a)) << "a pile of two visible tucked members gives one";
    landAndSettle();
    // Three members allow two peeks: b leaves a and c, a leaves c, and c has to stay.
    controller().memberPeeks().peekMemberOut(c.id, *stack, false);
    EXPECT_FALSE(isPeeked(c));

    // Both peeked notes are put back by hand, without a return flight, so that compression starts
    // from a full pile.
    stack->peekedOutIDs.clear();
    controller().setLayout({{a.id, a.frame}, {b.id, b.frame}, {c.id, c.frame}});
    controller().stackCompression().compressStack(*stack, false);
    ASSERT_TRUE(stack->isCompressed);
    controller().memberPeeks().peekMemberOut(b.id, *stack, false);
    EXPECT_FALSE(stack->isCompressed);
    EXPECT_FALSE(isPeeked(b)) << "this call only decompresses";
}

TEST_F(StackPeekOutTest, ARequestOnACollapsedStackExpandsItAndPeeksAfterTheUnfold)
{
    startPile();
    controller().stackCollapsing().collapseStack(*stack, false);
    controller().memberPeeks().requestPeek(b.id, false, countCompletion());
    EXPECT_FALSE(stack->isCollapsed);
    animator->landNew();
    // The two steps bracket the delay: nothing is peeked at 0.37 s, and at 0.38 s the delayed step
    // has run.
    scheduler.advanceSeconds(0.37);
    EXPECT_FALSE(isPeeked(b));
    scheduler.advanceSeconds(0.01);
    ASSERT_TRUE(isPeeked(b));
    landAndSettle();
    EXPECT_EQ(completions, 1);
}

TEST_F(StackPeekOutTest, ARequestOnACompressedPileDecompressesItAndPeeksAfterTheUnfold)
{
    startPile();
    controller().stackCompression().compressStack(*stack, false);
    controller().memberPeeks().requestPeek(b.id, false, countCompletion());
    EXPECT_FALSE(stack->isCompressed);
    EXPECT_FALSE(isPeeked(b));
    animator->landNew();
    scheduler.advanceSeconds(0.38);
    // Unlike a direct peekMemberOut, which stops after decompressing, the request goes on to peek
    // without a second call.
    ASSERT_TRUE(isPeeked(b));
    landAndSettle();
    EXPECT_EQ(completions, 1);
}

TEST_F(StackPeekOutTest, ARequestWhoseStackCollapsesAgainBeforeTheUnfoldEndsPeeksNothing)
{
    startPile();
    controller().stackCollapsing().collapseStack(*stack, false);
    controller().memberPeeks().requestPeek(b.id, false, countCompletion());
    animator->landNew();
    // The stack closes again while the delayed step is still waiting. That step has to look at the
    // stack afresh when it runs, and it drops both the peek and the completion.
    controller().stackCollapsing().collapseStack(*stack, false);
    scheduler.advanceSeconds(1);
    EXPECT_FALSE(isPeeked(b));
    EXPECT_EQ(completions, 0);
}

TEST_F(StackPeekOutTest, ARequestPeeksAPlainPileAtOnceAndIgnoresANoteInNoStack)
{
    startPile();
    controller().memberPeeks().requestPeek(loose.id, false, countCompletion());
    EXPECT_TRUE(animator->legs.isEmpty());
    controller().memberPeeks().requestPeek(b.id, false, countCompletion());
    EXPECT_TRUE(isPeeked(b));
    landAndSettle();
    // A single completion covers both requests: the one for the loose note moved nothing and must
    // not report either.
    EXPECT_EQ(completions, 1);
}

TEST_F(StackPeekOutTest, TheDelayedStepFindingTheNotePeekedOnlyCompletes)
{
    startPile();
    controller().stackCollapsing().collapseStack(*stack, false);
    controller().memberPeeks().requestPeek(b.id, false, countCompletion());
    animator->landNew();
    // This direct peek overtakes the waiting request and carries no callback, so the one
    // completion counted below can come only from the request.
    controller().memberPeeks().peekMemberOut(b.id, *stack, false);
    const qsizetype flights = legsOf(b).size();
    landAndSettle();
    // Settling has already used 0.1 s, so this brings the total to 0.48 s, past the 0.38 s at
    // which the delayed step runs.
    scheduler.advanceSeconds(0.38);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(legsOf(b).size(), flights) << "no second peek";
}

TEST_F(StackPeekOutTest, ASettleFindingTheMemberReturnedOrTheStackCollapsedDoesNotComplete)
{
    startPile();
    controller().memberPeeks().peekMemberOut(b.id, *stack, false, countCompletion());
    animator->landNew();
    // Taking b off the list while its settle is pending imitates a member that went back into the
    // pile in the meantime.
    stack->peekedOutIDs.removeOne(b.id);
    scheduler.advanceSeconds(MemberPeeks::peekSettleDelay);
    EXPECT_TRUE(controller().memberChrome().slidingPeekIDs.contains(b.id))
        << "a returned member is left alone";

    stack->peekedOutIDs.clear();
    controller().setLayout({{a.id, a.frame}, {b.id, b.frame}, {c.id, c.frame}});
    // The skipped settle left b marked as sliding, so the flag is reset along with the list and
    // the layout before the second half begins.
    controller().memberChrome().setNoteChromeFlag(false, b.id);
    controller().memberPeeks().peekMemberOut(c.id, *stack, false, countCompletion());
    animator->landNew();
    // Here c stays on the peeked list and it is the stack that changes, which sets this case apart
    // from the first: the mark is cleared, but completion is still withheld.
    controller().stackCollapsing().collapseStack(*stack, false);
    scheduler.advanceSeconds(MemberPeeks::peekSettleDelay);
    EXPECT_FALSE(controller().memberChrome().slidingPeekIDs.contains(c.id))
        << "the sliding mark still ends";
    EXPECT_EQ(completions, 0);
}

TEST_F(StackPeekOutTest, APeekWithMakeKeyTakesTheKeyboardAndOneWithoutLeavesIt)
{
    startPile();
    // The keyboard is placed on a note outside the pile first, so that a peek taking it would show
    // up as a focus change.
    windowOf(loose).activateWindow();
    ASSERT_TRUE(processEventsUntil(
        [this] { return QGuiApplication::focusWindow() == windowOf(loose).windowHandle(); }));
    bool peekedTookKeyboard = false;
    const QMetaObject::Connection watch =
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&](QWindow *window) {
            // Once set, the value stays set, so even a brief visit of the focus to b is caught,
            // not just where it ends up.
            peekedTookKeyboard = peekedTookKeyboard || window == windowOf(b).windowHandle();
        });
    controller().memberPeeks().peekMemberOut(b.id, *stack, false);
    landAndSettle();
    // Activations arrive in the order asked: had the peek taken the keyboard, it came first.
    windowOf(c).activateWindow();
    ASSERT_TRUE(processEventsUntil(
        [this] { return QGuiApplication::focusWindow() == windowOf(c).windowHandle(); }));
    // The watcher refers to a local variable and is tied to the application object, which outlives
    // the test, so it has to be disconnected before the test returns.
    QObject::disconnect(watch);
    EXPECT_FALSE(peekedTookKeyboard);

    // The only difference from the peek of b is the last argument, which asks for the keyboard.
    controller().memberPeeks().peekMemberOut(a.id, *stack, true);
    landAndSettle();
    EXPECT_TRUE(processEventsUntil(
        [this] { return QGuiApplication::focusWindow() == windowOf(a).windowHandle(); }));
}

TEST_F(StackPeekOutTest, ASheetHoldsTheSettlesOrderingBackToARefreshAndStillCompletes)
{
    startPile();
    controller().memberPeeks().peekMemberOut(b.id, *stack, false, countCompletion());
    animator->landNew();
    const QPointer<QMessageBox> sheet = AnchoredAlert::make(AlertRequest{});
    AnchoredAlert::begin(sheet, QPoint(150, 150), &windowOf(a), [](int) {});
    ASSERT_TRUE(processEventsUntil([sheet] { return sheet && sheet->isVisible(); }));
    // Cleared just before the settle runs, so that finding it set afterwards points to the settle
    // and not to something earlier.
    stack->ordering.orderingRefreshPending = false;
    scheduler.advanceSeconds(MemberPeeks::peekSettleDelay);
    EXPECT_TRUE(stack->ordering.orderingRefreshPending);
    // Completion does not wait for the sheet to close; only the ordering is put off.
    EXPECT_EQ(completions, 1);
    sheet->done(0);
}

TEST_F(StackPeekOutTest, ALockedMemberAsksToBeUnlockedOnceWhileTheAskIsOpen)
{
    AskedOwner owner;
    // b is sealed before the pile starts because the store is seeded and the stack is built from
    // this record.
    b = sealedNote(b, crypto);
    startPile([&owner](TestShell &shell) { shell.deletion.authentication = &owner; });
    // One full round: peek, settle, run the queued ask, then tuck b back in by hand. Without that
    // last step b would still be out, and the next round would not be a new peek.
    const auto peekAndReturnB = [this] {
        controller().memberPeeks().peekMemberOut(b.id, *stack, false);
        landAndSettle();
        scheduler.runDue();
        stack->peekedOutIDs.clear();
        controller().setLayout({{a.id, a.frame}, {b.id, b.frame}, {c.id, c.frame}});
    };
    peekAndReturnB();
    ASSERT_TRUE(processEventsUntil([&owner] { return owner.reasons.size() == 1; }));
    peekAndReturnB();
    EXPECT_EQ(owner.reasons.size(), 1) << "the first ask is still open";

    owner.answer(DeviceOwnerAuthentication::Outcome::Refused);
    // The refusal may need some turns of the event loop before the ask counts as closed, and a
    // peek made too early asks nothing. The whole round is therefore repeated until the second
    // reason appears.
    ASSERT_TRUE(processEventsUntil([&] {
        peekAndReturnB();
        return owner.reasons.size() == 2;
    })) << "a later peek asks again";
}
