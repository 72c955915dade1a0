/*
 * Checks how a stack's windows are put in order, from the verdict on a single order to the retries
 * of a whole pass. A recording window stacking takes the place of the shell's, so the orders asked
 * for pile up in stacking.restacks and the tests count them. A rejected verdict refuses an order,
 * while a deferred one leaves it for later; requestStackOrderingRefresh then keeps the owed work
 * in stack->ordering as a pending mark, an attempt count and a scheduled retry. Strips go through
 * a separate queue in StackZOrder. Time moves only as the tests advance the scheduler.
 */
#include "FakeFrameAnimator.h"
#include "LogCapture.h"
#include "StackTestDesktops.h"
#include "StacksFixture.h"
#include "TestShell.h"
#include "platform/desktop/windows/RecordingWindowStacking.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackStripPanels.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/ordering/StackWindowOrderingRuntime.h"
#include "stacks/ordering/StackZOrder.h"
#include "widgets/chips/StackPeekActionsPanel.h"
#include "widgets/popovers/AnchoredAlert.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/window/reach/NoteWindowLends.h"

#include <QtWidgets/QMessageBox>
#include <algorithm>
#include <memory>

using StackWindowOrderingPolicy::BlockReason;
using Verdict = StackWindowOrderingRuntime::Verdict;

class StackWindowOrderingTest : public StacksFixture
{
protected:
    NoteRecord front = note(QStringLiteral("front"), {100, 100, 300, 400});
    NoteRecord back = note(QStringLiteral("back"), {100, 120, 300, 400});

    // Both windows are exposed before the stack is handed out, because a hidden anchor or a window
    // without a native handle would be rejected.
    NoteStack *startWithStack()
    {
        seedNotes({front, back});
        startStacks([this](TestShell &shell) { shell.windowOrder.windowStacking = &stacking; });
        for (const QUuid &id : {front.id, back.id}) {
            EXPECT_TRUE(noteWindowExposed(id));
            lendVirtualDesktops(*desktop->window(id), desktops);
        }
        return registeredStack({front.id, back.id});
    }

    QWidget &windowOf(const NoteRecord &record) { return *desktop->windowWidget(record.id); }

    // A shown top-level window hanging off the note window.
    template<typename Window> std::unique_ptr<Window> showChildOf(QWidget &parent)
    {
        return shown(std::make_unique<Window>(&parent));
    }
    template<typename Window> std::unique_ptr<Window> shown(std::unique_ptr<Window> child)
    {
        // The tool flag makes the child a top-level window that still has its parent. It is set
        // before show, since changing window flags hides a widget.
        child->setWindowFlag(Qt::Tool);
        child->resize(40, 20);
        child->show();
        EXPECT_TRUE(waitUntilExposed(*child));
        return child;
    }

    // The count covers everything recorded since the start, not just what these seconds added.
    qsizetype restacksAfter(double seconds)
    {
        scheduler.advanceSeconds(seconds);
        return stacking.restacks.size();
    }

    // The orders of the notes' own windows: a pass orders the pile's strips with them.
    qsizetype memberRestacks() const
    {
        return std::ranges::count_if(stacking.restacks, [this](const auto &restack) {
            return restack.window == desktop->windowWidget(front.id)->windowHandle() ||
                   restack.window == desktop->windowWidget(back.id)->windowHandle();
        });
    }
    qsizetype memberRestacksAfter(double seconds)
    {
        scheduler.advanceSeconds(seconds);
        return memberRestacks();
    }

    RecordingWindowStacking stacking;
    StackTestDesktops desktops;
};

TEST_F(StackWindowOrderingTest, RefusalsComeBeforeDeferralsWhereTheyMust)
{
    startWithStack();
    QWidget &a = windowOf(front);
    QWidget &b = windowOf(back);
    // Has no native window, so there is nothing the window system could order.
    QWidget neverShown;
    const QPointer<QMessageBox> sheet = showSheetOver(windowOf(front));
    const QList<QWidget *> members{&a, &b};

    // The sheet is up during these first three checks. A rejection here shows that faulty input is
    // refused outright and not put off because of the sheet.
    EXPECT_EQ(StackWindowOrderingRuntime::validateRelativeOrder(stacking, a, a, members),
              Verdict::rejected(BlockReason::sameWindow));
    EXPECT_EQ(StackWindowOrderingRuntime::validateRelativeOrder(stacking, a, neverShown, members),
              Verdict::rejected(BlockReason::invalidWindowNumber));
    EXPECT_EQ(
        StackWindowOrderingRuntime::validateAnchoredTransaction(stacking, neverShown, members),
        Verdict::rejected(BlockReason::invalidWindowNumber));
    // Both windows are valid now, so the sheet is the only thing left to hold the order back.
    EXPECT_EQ(StackWindowOrderingRuntime::validateRelativeOrder(stacking, a, b, members),
              Verdict::deferred(BlockReason::sheetPresentation));
    // A window gone from the program's list is stale only once no sheet holds the pass back.
    QWidget inner(&a);
    // inner is a plain child widget, not a top-level window, so the list of the program's windows
    // does not contain it.
    EXPECT_EQ(StackWindowOrderingRuntime::validateTransaction({&a, &inner}),
              Verdict::deferred(BlockReason::sheetPresentation));
    closeSheet(sheet);
    EXPECT_EQ(StackWindowOrderingRuntime::validateTransaction({&a, &inner}),
              Verdict::rejected(BlockReason::staleWindow));
    // a is ordered against b, so hiding b leaves the order without a visible anchor.
    b.hide();
    EXPECT_EQ(StackWindowOrderingRuntime::validateRelativeOrder(stacking, a, b, members),
              Verdict::rejected(BlockReason::hiddenAnchor));
    // A hidden moving window may be ordered against a shown anchor.
    EXPECT_TRUE(
        StackWindowOrderingRuntime::validateRelativeOrder(stacking, b, a, members).isAllowed());
}

TEST_F(StackWindowOrderingTest, OnlyAForeignChildWindowHoldsTheStackBack)
{
    NoteStack *stack = startWithStack();
    QWidget &a = windowOf(front);
    // The strip and the chip hang off the note window just as a foreign child would, but they
    // belong to the stack and must not hold it back.
    const auto strip = shown(StackStripPanels::makeMemberStrip(controller(), *stack, front.id, &a));
    StackPeekActionsPanel chip;
    ASSERT_TRUE(chip.attachTo(&a));
    chip.orderFront();
    ASSERT_TRUE(waitUntilExposed(chip));
    EXPECT_TRUE(StackWindowOrderingRuntime::validateTransaction({&a}).isAllowed());
    EXPECT_FALSE(StackWindowOrderingPolicy::blockReason(controller().stackZOrder(), *stack));

    const auto foreign = showChildOf<QWidget>(a);
    // Naming the same window twice changes nothing in the verdict.
    EXPECT_EQ(StackWindowOrderingRuntime::validateTransaction({&a, &a}),
              Verdict::deferred(BlockReason::transientChildPresentation));
    EXPECT_EQ(StackWindowOrderingPolicy::blockReason(controller().stackZOrder(), *stack),
              BlockReason::transientChildPresentation);
    // The window being ordered is not foreign to itself.
    EXPECT_TRUE(
        StackWindowOrderingRuntime::validateRelativeOrder(stacking, *foreign, a, {&a}).isAllowed());
    // Asked twice for the same stack, one refresh is queued.
    EXPECT_FALSE(StackWindowOrderingPolicy::foreignPresentationBlock(controller().stackZOrder(),
                                                                     {&a}, {stack, stack}));
    // One generation for two mentions of the stack: the second mention found the refresh already
    // queued.
    EXPECT_EQ(stack->ordering.orderingRetryGeneration, 1u);
    EXPECT_TRUE(stack->ordering.orderingRefreshPending);
}

TEST_F(StackWindowOrderingTest, TheZOrderPassStacksMembersFrontToBack)
{
    NoteStack *stack = startWithStack();
    EXPECT_EQ(controller().stackZOrder().applyStackZOrder(*stack, false, false),
              StackZOrderPass::ordered);
    // Two members need a single order: the back note goes directly under the front one, with above
    // being false. The front note is the anchor and is not moved.
    ASSERT_EQ(stacking.restacks.size(), 1);
    EXPECT_EQ(stacking.restacks.at(0).window, windowOf(back).windowHandle());
    EXPECT_EQ(stacking.restacks.at(0).anchor, windowOf(front).windowHandle());
    EXPECT_FALSE(stacking.restacks.at(0).above);

    // A flight holds the pass back.
    stack->inFlightAnimations = 1;
    // The count stays at 1, because a pass asked for during a flight orders nothing.
    controller().stackZOrder().applyStackZOrder(stack->id);
    EXPECT_EQ(stacking.restacks.size(), 1);
}

TEST_F(StackWindowOrderingTest, TheEndOfAStacksFlightOrdersItsWindowsOnce)
{
    NoteStack *stack = startWithStack();
    FakeFrameAnimator &flight = *installFakeAnimator();
    const Rect landing(100, 160, 300, 400);
    // The layout already holds the landing frame, so the flight ends where the pile expects the
    // note.
    controller().setLayout({{front.id, front.frame}, {back.id, landing}});
    controller().frameFlights().flyFrames({{&windowOf(back), landing}}, std::nullopt, std::nullopt,
                                          {}, 0);
    EXPECT_EQ(stack->inFlightAnimations, 1);
    // The only flight lands, the count falls from 1 to 0, and that change sets off the pass.
    // Exactly one order shows that the landing does not ask for it twice.
    flight.land(0);
    EXPECT_EQ(stack->inFlightAnimations, 0);
    EXPECT_EQ(stacking.restacks.size(), 1);
}

TEST_F(StackWindowOrderingTest, ALaterRequestNeverMovesTheQueuedRetry)
{
    NoteStack *stack = startWithStack();
    // The first request sets the time. The second asks for no delay at all, yet the retry still
    // comes at 0.5 seconds: nothing at 0.49, one member order 0.01 later.
    controller().stackZOrder().requestStackOrderingRefresh(*stack, 0.5);
    controller().stackZOrder().requestStackOrderingRefresh(*stack, 0);
    EXPECT_EQ(restacksAfter(0.49), 0);
    EXPECT_EQ(memberRestacksAfter(0.01), 1);
    EXPECT_FALSE(stack->ordering.orderingRefreshPending);
}

TEST_F(StackWindowOrderingTest, ALastingSheetSpendsEightRetriesThenLeavesTheRefreshOwed)
{
    NoteStack *stack = startWithStack();
    const QPointer<QMessageBox> sheet = showSheetOver(windowOf(front));
    controller().stackZOrder().requestStackOrderingRefresh(*stack, 0);
    // The first try runs at once, meets the sheet and counts as attempt 1.
    scheduler.runDue();
    EXPECT_EQ(stack->ordering.orderingRetryAttempts, 1);
    // Further attempts come 0.12 seconds apart: 0.119 is too early and 0.001 more brings the next.
    // Attempt 8 is therefore reached 7 × 0.12 = 0.84 seconds after the first.
    for (int attempt = 2; attempt <= 8; ++attempt) {
        scheduler.advanceSeconds(0.119);
        EXPECT_EQ(stack->ordering.orderingRetryAttempts, attempt - 1);
        scheduler.advanceSeconds(0.001);
        EXPECT_EQ(stack->ordering.orderingRetryAttempts, attempt);
    }
    // Long enough for dozens more attempts, had the limit not stopped them.
    scheduler.advanceSeconds(5);
    EXPECT_EQ(stack->ordering.orderingRetryAttempts, 8);
    EXPECT_TRUE(stack->ordering.orderingRefreshPending);
    // The refresh is still owed but nothing is scheduled for it, so only a new request can set it
    // going again.
    EXPECT_FALSE(stack->ordering.orderingRetryWork.isPending());
    EXPECT_TRUE(stacking.restacks.isEmpty());

    // Once the sheet is gone, the next request finishes the owed refresh.
    closeSheet(sheet);
    controller().stackZOrder().requestStackOrderingRefresh(*stack, 0);
    EXPECT_EQ(memberRestacksAfter(0), 1);
    EXPECT_FALSE(stack->ordering.orderingRefreshPending);
    // A pass that succeeds gives the stack its full number of attempts back.
    EXPECT_EQ(stack->ordering.orderingRetryAttempts, 0);
}

TEST_F(StackWindowOrderingTest, AnOrderTheWindowSystemAlwaysRefusesStopsAfterEightRetries)
{
    NoteStack *stack = startWithStack();
    // The recorder notes the orders it refuses as well, which is how the tries can be counted
    // below.
    stacking.refuses = true;
    // Has to exist before the first try, or the line logged then would be missed.
    const LogCapture log("com.mirvo.app.StackOrdering");
    controller().stackZOrder().requestStackOrderingRefresh(*stack, 0);
    scheduler.advanceSeconds(5);
    // The first try and eight retries, then the refresh stays owed without a retry.
    EXPECT_EQ(memberRestacks(), 9);
    EXPECT_EQ(stack->ordering.orderingRetryAttempts, 8);
    EXPECT_TRUE(stack->ordering.orderingRefreshPending);
    EXPECT_FALSE(stack->ordering.orderingRetryWork.isPending());
    // Nine refusals give one log line, so a lasting refusal does not fill the log.
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral(
                               "Mirvo deferred a window-system window order after a refusal: "
                               "No reason")});
}

TEST_F(StackWindowOrderingTest, AFlightPostponesTheRetryWithoutSpendingAnAttempt)
{
    NoteStack *stack = startWithStack();
    stack->inFlightAnimations = 1;
    controller().stackZOrder().requestStackOrderingRefresh(*stack, 0);
    // Eight waits of 0.12 seconds take 0.96, so this second would have used up the attempts if a
    // flight counted against them.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(stack->ordering.orderingRetryAttempts, 0);
    EXPECT_TRUE(stack->ordering.orderingRetryWork.isPending());
    stack->inFlightAnimations = 0;
    // One more wait of 0.12 seconds is enough for the postponed retry to come round and find the
    // flight over.
    EXPECT_EQ(memberRestacksAfter(0.12), 1);
}

TEST_F(StackWindowOrderingTest, ADissolvedStackIsNeitherMarkedNorRetried)
{
    NoteStack *stack = startWithStack();
    // The controller no longer knows the stack, but the object can still be read, so the checks
    // below can look at its ordering state.
    controller().unregisterStack(stack);
    controller().stackZOrder().requestStackOrderingRefresh(*stack, 0);
    EXPECT_FALSE(stack->ordering.orderingRefreshPending);
    EXPECT_EQ(restacksAfter(1), 0);
}

TEST_F(StackWindowOrderingTest, StripsAreOrderedOnePerTickAndOnlyTheNewestRequestCounts)
{
    NoteStack *stack = startWithStack();
    // The test owns the panel and chrome only points at it. That pointer is what makes the panel
    // this stack's handle strip.
    const auto handlePanel = StackStripPanels::makeHandleStrip(controller(), *stack);
    StackHandleStripPanel &handle = *handlePanel;
    handle.resize(30, 10);
    // Creates the native window without showing the panel; an order needs one.
    handle.winId();
    stack->chrome.handleStripPanel = &handle;
    // Never entered in the stack's chrome, so its queued request is passed over when the queue
    // runs.
    const auto notOfThisStack = StackStripPanels::makeMemberStrip(controller(), *stack, front.id);
    // Queued against the back note first and against the front note two requests later. The later
    // one replaces it, so the anchor recorded below is the front note.
    controller().stackZOrder().enqueueCatcherFirstOrder(handle, true, windowOf(back), *stack);
    controller().stackZOrder().enqueueCatcherFirstOrder(*notOfThisStack, true, windowOf(back),
                                                        *stack);
    controller().stackZOrder().enqueueCatcherFirstOrder(handle, true, windowOf(front), *stack);
    // The queue waits 0.12 seconds before it starts. The next step goes one cadence past that, and
    // just one order has been made.
    EXPECT_EQ(restacksAfter(0.119), 0);
    EXPECT_EQ(restacksAfter(0.001 + StackZOrder::catcherFirstOrderCadence), 1);
    EXPECT_EQ(stacking.restacks.at(0).window, handle.windowHandle());
    EXPECT_EQ(stacking.restacks.at(0).anchor, windowOf(front).windowHandle());
    EXPECT_TRUE(stacking.restacks.at(0).above);
    // Another second adds nothing: neither the replaced request nor the strip of no stack turns up
    // late.
    EXPECT_EQ(restacksAfter(1), 1);
    EXPECT_TRUE(controller().stackZOrder().pendingCatcherFirstOrders.isEmpty());
    EXPECT_FALSE(controller().stackZOrder().catcherFirstOrderWork.isPending());

    // A torn-down stack takes its queued strips with it.
    controller().stackZOrder().enqueueCatcherFirstOrder(handle, true, windowOf(front), *stack);
    controller().unregisterStack(stack);
    EXPECT_TRUE(controller().stackZOrder().pendingCatcherFirstOrders.isEmpty());
    // The count is still the 1 from before, so the request queued just above was never carried
    // out.
    EXPECT_EQ(restacksAfter(1), 1);
}

TEST_F(StackWindowOrderingTest, AStripWithoutANativeWindowIsRetriedByTheStackNotOrdered)
{
    NoteStack *stack = startWithStack();
    const auto handlePanel = StackStripPanels::makeHandleStrip(controller(), *stack);
    StackHandleStripPanel &handle = *handlePanel;
    stack->chrome.handleStripPanel = &handle;
    // winId is not called here, unlike in the test above, so the panel has no native window to
    // order.
    ASSERT_EQ(handle.windowHandle(), nullptr);
    controller().stackZOrder().enqueueCatcherFirstOrder(handle, true, windowOf(front), *stack);
    EXPECT_EQ(restacksAfter(0.12 + StackZOrder::catcherFirstOrderCadence), 0);
    // The request leaves the queue without an order and becomes a refresh owed by the stack, whose
    // later pass can take the strip up once it has a window.
    EXPECT_TRUE(controller().stackZOrder().pendingCatcherFirstOrders.isEmpty());
    EXPECT_TRUE(stack->ordering.orderingRefreshPending);
}
