/*
 * Keeps each stack's owed window order until it goes through or its tries run out, and works off a
 * queue of first orders for strip panels. A request marks the stack and schedules one retry, which
 * checks that the stack is live, at rest and not blocked, refreshes its chrome and runs the
 * z-order pass. Generation counters on the stack and on the active space turn outdated retries
 * into no-ops. The strip queue is shared by the stacks, handles one request per tick, and leaves a
 * deferred or failed order to the stack's own refresh.
 */
#include "stacks/ordering/StackZOrder.h"

#include "platform/desktop/windows/WindowStacking.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackHealth.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/geometry/GeometryGuard.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "stacks/ordering/StackWindowOrderingPolicy.h"
#include "stacks/ordering/StackWindowOrderingRuntime.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"
#include "widgets/stacktitle/StackTitleEditorPanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QLoggingCategory>
#include <QtWidgets/QWidget>
#include <algorithm>

Q_LOGGING_CATEGORY(lcStackOrdering, "com.mirvo.app.StackOrdering")

namespace {

Clock::Duration delayOf(double seconds)
{
    // A negative delay counts as zero, so -0.1 makes the work due at once.
    return Clock::seconds(std::max(0.0, seconds));
}

} // namespace

StackZOrder::StackZOrder(const StackRoom &room) : room(room) {}

QList<QWidget *> StackZOrder::memberWindows(const NoteStack &stack) const
{
    QList<QWidget *> result;
    for (const QUuid &id : stack.orderedNoteIDs) {
        if (QWidget *window = room.windows.noteWindowWidget(id))
            result.append(window);
    }
    // Panels are listed only while shown, but members whether shown or not, so the gate also
    // judges hidden member windows.
    for (QWidget *panel : {static_cast<QWidget *>(stack.chrome.stackActionRailPanel.data()),
                           static_cast<QWidget *>(stack.chrome.titleEditorPanel.data())}) {
        if (panel && panel->isVisible())
            result.append(panel);
    }
    return result;
}

bool StackZOrder::isOrderingSuppressed() const
{
    // The deadline itself is no longer suppressed: with a deadline of 10.0, a media time of 9.9
    // holds orders back and 10.0 lets them through.
    return room.registry.mediaTime() < room.monitors.activeSpaceOrderingSuppressedUntil;
}

bool StackZOrder::hasFlightsOtherThanLifts(const NoteStack &stack) const
{
    // Lifts are part of the flight count, so a smaller lift count means that something else is
    // moving: 2 lifts of 2 flights give false, 2 of 3 give true.
    return stack.hover.memberLiftInFlight < stack.inFlightAnimations;
}

void StackZOrder::requestStackOrderingRefresh(NoteStack &stack, double delay)
{
    if (!room.registry.isLive(&stack))
        return;
    NoteStackOrderingState &ordering = stack.ordering;
    // The debt is noted before the early return, so a request made during suppression is not lost;
    // refreshPendingStackOrdering finds it by this flag.
    ordering.orderingRefreshPending = true;
    // A pending retry keeps its own time: a later request with a shorter delay does not pull it
    // forward.
    if (isOrderingSuppressed() || ordering.orderingRetryWork.isPending())
        return;
    // The retry carries both counters as they stand now and goes ahead only if neither has moved
    // when it runs.
    const quint64 generation = ++ordering.orderingRetryGeneration;
    const quint64 spaceGeneration = room.monitors.activeSpaceOrderingGeneration;
    ordering.orderingRetryWork = room.windows.scheduler().schedule(
        delayOf(delay), this,
        [order = QPointer<StackZOrder>(this), weakStack = QPointer<NoteStack>(&stack), generation,
         spaceGeneration] {
            performStackOrderingRetry(order, weakStack, generation, spaceGeneration);
        });
}

void StackZOrder::performStackOrderingRetry(const QPointer<StackZOrder> &order,
                                            const QPointer<NoteStack> &stack, quint64 generation,
                                            quint64 spaceGeneration)
{
    // The stack or this object may be gone by the time the work runs, and a stack that still
    // exists may have left the registry.
    if (!order || !stack || !order->room.registry.isLive(stack))
        return;
    NoteStackOrderingState &ordering = stack->ordering;
    if (ordering.orderingRetryGeneration != generation)
        return;
    // The handle is emptied first so that the requests below find no pending work and can schedule
    // the next try.
    ordering.orderingRetryWork = {};
    // The refresh stays owed after a desktop change, and refreshPendingStackOrdering starts it
    // again with a fresh retry.
    if (order->room.monitors.activeSpaceOrderingGeneration != spaceGeneration ||
        order->isOrderingSuppressed())
        return;
    // Waiting for flights spends no try, unlike a block, so a long animation cannot use up the
    // limit.
    if (order->hasFlightsOtherThanLifts(*stack)) {
        order->requestStackOrderingRefresh(*stack, stackOrderingRetryDelay);
        return;
    }
    if (StackWindowOrderingPolicy::blockReason(*order, *stack)) {
        // Counted from zero, eight blocked runs each schedule another and the ninth stops here.
        // The refresh stays owed, and refreshPendingStackOrdering resets the count for a new
        // round.
        if (ordering.orderingRetryAttempts >= maximumOrderingRetries)
            return;
        ++ordering.orderingRetryAttempts;
        order->requestStackOrderingRefresh(*stack, stackOrderingRetryDelay);
        return;
    }
    if (!order->room.registry.stackHealth().isPileOnActiveSpace(*stack))
        return;
    ordering.orderingRefreshPending = false;
    order->room.registry.geometryGuard().drainPendingGeometryTransition(*stack);
    // Flights are tested a second time because draining the transition may have started some.
    if (!order->room.registry.isLive(stack) || order->hasFlightsOtherThanLifts(*stack)) {
        ordering.orderingRetryAttempts = 0;
        return;
    }
    order->room.registry.stackChrome().refreshStackChrome(*stack, 0, false);
    // The pass orders the strips again and alone spends the retries: a strip order the
    // refresh saw refused must not queue a retry of its own, or a window system that always
    // refuses is asked forever.
    order->tearDownOrderingRetry(*stack);
    // A failed pass keeps its spent retries, so an order the window system always refuses
    // stops after the same number of tries as a lasting block.
    if (order->applyStackZOrder(*stack, false, false) != StackZOrderPass::failed) {
        // A pass that was ordered, skipped or deferred ends the run of failures, so the next
        // failure has all its tries again and is logged again.
        ordering.orderingRetryAttempts = 0;
        ordering.orderFailureLogged = false;
    }
}

void StackZOrder::refreshPendingStackOrdering()
{
    if (isOrderingSuppressed())
        return;
    for (NoteStack *stack : std::as_const(room.stacks)) {
        if (!stack->ordering.orderingRefreshPending ||
            !room.registry.stackHealth().isPileOnActiveSpace(*stack))
            continue;
        // The old retry has to go first: the request below would leave a pending one in place,
        // with its longer delay and an active-space generation that may be outdated.
        stack->ordering.orderingRetryWork.cancel();
        stack->ordering.orderingRetryWork = {};
        stack->ordering.orderingRetryAttempts = 0;
        requestStackOrderingRefresh(*stack, 0);
    }
}

void StackZOrder::tearDownOrderingRetry(NoteStack &stack)
{
    // Cancelling removes the scheduled work, and the new generation also disarms a callback that
    // still gets to run.
    ++stack.ordering.orderingRetryGeneration;
    stack.ordering.orderingRetryWork.cancel();
    stack.ordering.orderingRetryWork = {};
    stack.ordering.orderingRefreshPending = false;
}

void StackZOrder::noteFailedOrderingPass(NoteStack &stack)
{
    NoteStackOrderingState &ordering = stack.ordering;
    if (!ordering.orderFailureLogged) {
        ordering.orderFailureLogged = true;
        qCWarning(lcStackOrdering).noquote()
            << "Mirvo deferred a window-system window order after a refusal: No reason";
    }
    // The debt is set before the limit is checked, so a stack out of tries still owes the order
    // although nothing is queued for it.
    ordering.orderingRefreshPending = true;
    if (ordering.orderingRetryAttempts >= maximumOrderingRetries)
        return;
    // The try is spent even if the request below schedules nothing because a retry is already
    // pending or ordering is suppressed.
    ++ordering.orderingRetryAttempts;
    requestStackOrderingRefresh(stack, stackOrderingRetryDelay);
}

void StackZOrder::applyStackZOrder(const QUuid &stackID)
{
    if (NoteStack *stack = room.registry.liveStack(stackID))
        applyStackZOrder(*stack, false, false);
}

// The title rail asks while the note's menu is open: the keyboard stays with the menu's note.
void StackZOrder::applyStackZOrderOf(const QUuid &noteID)
{
    if (NoteStack *stack = room.registry.stackHolding(noteID))
        applyStackZOrder(*stack, false, true);
}

void StackZOrder::enqueueCatcherFirstOrder(QWidget &moving, bool above, QWidget &anchor,
                                           NoteStack &stack)
{
    if (!room.registry.isLive(&stack))
        return;
    QList<StackCatcherFirstOrderRequest> &queue = pendingCatcherFirstOrders;
    // At most one request per moving panel stays queued, and those whose panel was destroyed are
    // swept out along with it. The new request goes to the end, even when it replaces one further
    // ahead.
    queue.removeIf([&](const StackCatcherFirstOrderRequest &request) {
        return !request.moving || request.moving == &moving;
    });
    queue.append({&moving, &anchor, &stack, above});
    scheduleCatcherFirstOrderDrain(stackOrderingRetryDelay);
}

void StackZOrder::scheduleCatcherFirstOrderDrain(double delay)
{
    // Work already pending will drain the queue and schedule the next step itself, so one timer
    // serves all requests.
    if (catcherFirstOrderWork.isPending() || pendingCatcherFirstOrders.isEmpty())
        return;
    catcherFirstOrderWork = room.windows.scheduler().schedule(
        delayOf(delay), this, [order = QPointer<StackZOrder>(this)] {
            if (!order)
                return;
            // Emptied before the drain, which schedules the next step and would be turned away by
            // a pending handle.
            order->catcherFirstOrderWork = {};
            order->drainCatcherFirstOrders();
        });
}

bool StackZOrder::isStripPanelOf(const NoteStack &stack, const QWidget &window) const
{
    if (stack.chrome.handleStripPanel == &window)
        return true;
    return std::any_of(
        stack.chrome.memberStripPanels.cbegin(), stack.chrome.memberStripPanels.cend(),
        [&](const QPointer<StackMemberStripPanel> &strip) { return strip == &window; });
}

void StackZOrder::drainCatcherFirstOrders()
{
    QList<StackCatcherFirstOrderRequest> &queue = pendingCatcherFirstOrders;
    if (queue.isEmpty())
        return;
    const StackCatcherFirstOrderRequest request = queue.takeFirst();
    NoteStack *stack = request.stack;
    // A request is dropped without an order when a window or the stack is gone, or when the panel
    // is no longer one of the stack's strips.
    if (request.moving && request.anchor && stack && room.registry.isLive(stack) &&
        isStripPanelOf(*stack, *request.moving)) {
        // The request returns to the head of the queue, so requests of other stacks wait behind it
        // for the retry delay too.
        if (hasFlightsOtherThanLifts(*stack)) {
            queue.prepend(request);
            scheduleCatcherFirstOrderDrain(stackOrderingRetryDelay);
            return;
        }
        WindowStacking &stacking = room.windows.windowStacking();
        // A deferred verdict and a failed order both end in the stack's refresh; a verdict that is
        // neither allowed nor deferred drops the order without one.
        const StackWindowOrderingRuntime::Verdict verdict =
            StackWindowOrderingRuntime::validateRelativeOrder(
                stacking, *request.moving, *request.anchor, memberWindows(*stack));
        // A deferral is finished by the stack's next z-order pass, not by queuing again.
        if (verdict.kind == StackWindowOrderingRuntime::Verdict::Kind::deferred)
            requestStackOrderingRefresh(*stack, stackOrderingRetryDelay);
        else if (verdict.isAllowed() &&
                 !StackWindowOrderingRuntime::orderRelative(stacking, *request.moving,
                                                            request.above, *request.anchor))
            requestStackOrderingRefresh(*stack, stackOrderingRetryDelay);
        // Reached whatever the verdict was, so the handoff does not hang on the order going
        // through.
        room.registry.stackStrips().finishDecompressionCatcherHandoff(*stack);
    }
    // Three queued panels that no flight holds up are due about 0.120, 0.128 and 0.137 seconds
    // after the first was queued. An empty queue ends the chain.
    scheduleCatcherFirstOrderDrain(catcherFirstOrderCadence);
}

void StackZOrder::cancelCatcherFirstOrders(NoteStack &stack)
{
    pendingCatcherFirstOrders.removeIf([&](const StackCatcherFirstOrderRequest &request) {
        return !request.stack || request.stack == &stack;
    });
    // The timer is shared, so it is cancelled only when no other stack's request is left.
    if (pendingCatcherFirstOrders.isEmpty()) {
        catcherFirstOrderWork.cancel();
        catcherFirstOrderWork = {};
    }
}

QList<quint64> StackZOrder::noteWindowNumbers() const
{
    QList<quint64> numbers;
    for (const QUuid &noteID : room.windows.noteWindowIDs())
        numbers.append(room.windows.noteWindowNumber(noteID));
    return numbers;
}
