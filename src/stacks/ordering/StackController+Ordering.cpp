/*
 * Keeps the windows of live stacks in order and tries again when the moment is wrong. A refresh
 * request sets a pending flag and schedules a single retry, which then waits again, stops, or runs
 * a full z-order pass. Generation counters let a retry scheduled earlier see that it is stale.
 * Strip panels ordered for the first time go through a separate queue shared by the stacks,
 * drained one request at a time, which hands deferred or failed orders back to the stack's own
 * retry.
 */
#include "stacks/StackController.h"

#include "platform/desktop/windows/WindowStacking.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/StackHealth.h"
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
    // A negative delay counts as none: -0.5 becomes 0, while 0.2 stays 0.2.
    return Clock::seconds(std::max(0.0, seconds));
}

} // namespace

// Members come first, in pile order and without those that have no window, then the action rail
// and title editor if they are visible.
QList<QWidget *> StackController::memberWindows(const NoteStack &stack) const
{
    QList<QWidget *> result;
    for (const QUuid &id : stack.orderedNoteIDs) {
        if (QWidget *window = windows.noteWindowWidget(id))
            result.append(window);
    }
    for (QWidget *panel : {static_cast<QWidget *>(stack.chrome.stackActionRailPanel.data()),
                           static_cast<QWidget *>(stack.chrome.titleEditorPanel.data())}) {
        if (panel && panel->isVisible())
            result.append(panel);
    }
    return result;
}

bool StackController::isOrderingSuppressed() const
{
    // The end itself is no longer suppressed: ordering is allowed again as soon as the clock
    // reaches it.
    return mediaTime() < monitors.activeSpaceOrderingSuppressedUntil;
}

bool StackController::hasFlightsOtherThanLifts(const NoteStack &stack) const
{
    // Lifts are part of the flight count: 2 lifts among 3 flights leave another one running, 2
    // among 2 do not.
    return stack.hover.memberLiftInFlight < stack.inFlightAnimations;
}

void StackController::requestStackOrderingRefresh(NoteStack &stack, double delay)
{
    if (!isLive(&stack))
        return;
    NoteStackOrderingState &ordering = stack.ordering;
    // Set before the early return, so a request made during suppression is not lost:
    // refreshPendingStackOrdering finds the flag later.
    ordering.orderingRefreshPending = true;
    // A retry already waiting keeps its own delay; a later request with a shorter one does not
    // bring it forward.
    if (isOrderingSuppressed() || ordering.orderingRetryWork.isPending())
        return;
    const quint64 generation = ++ordering.orderingRetryGeneration;
    const quint64 spaceGeneration = monitors.activeSpaceOrderingGeneration;
    ordering.orderingRetryWork = windows.scheduler().schedule(
        delayOf(delay), this,
        [controller = QPointer<StackController>(this), weakStack = QPointer<NoteStack>(&stack),
         generation, spaceGeneration] {
            performStackOrderingRetry(controller, weakStack, generation, spaceGeneration);
        });
}

void StackController::performStackOrderingRetry(const QPointer<StackController> &controller,
                                                const QPointer<NoteStack> &stack,
                                                quint64 generation, quint64 spaceGeneration)
{
    if (!controller || !stack || !controller->isLive(stack))
        return;
    NoteStackOrderingState &ordering = stack->ordering;
    // A newer request or a teardown has raised the counter, for example to 5 when this retry
    // carries 4. This must come before the handle is cleared, as the handle may by then belong to
    // the newer retry.
    if (ordering.orderingRetryGeneration != generation)
        return;
    // Cleared first so that the requests made further down find no pending work and are not turned
    // away.
    ordering.orderingRetryWork = {};
    // The pending flag stays set, so refreshPendingStackOrdering can start the work anew.
    if (controller->monitors.activeSpaceOrderingGeneration != spaceGeneration ||
        controller->isOrderingSuppressed())
        return;
    // Waiting for a flight to end spends no attempt, unlike the block below.
    if (controller->hasFlightsOtherThanLifts(*stack)) {
        controller->requestStackOrderingRefresh(*stack, orderingRetryDelay);
        return;
    }
    if (StackWindowOrderingPolicy::blockReason(*controller, *stack)) {
        // Gives up scheduling but leaves the pending flag set; refreshPendingStackOrdering can
        // grant a new set of attempts.
        if (ordering.orderingRetryAttempts >= maximumOrderingRetries)
            return;
        ++ordering.orderingRetryAttempts;
        controller->requestStackOrderingRefresh(*stack, orderingRetryDelay);
        return;
    }
    if (!controller->stackHealth().isPileOnActiveSpace(*stack))
        return;
    ordering.orderingRefreshPending = false;
    controller->drainPendingGeometryTransition(*stack);
    // Draining the transition may have ended the stack or started new flights, so both are checked
    // again before its windows are touched.
    if (!controller->isLive(stack) || controller->hasFlightsOtherThanLifts(*stack)) {
        ordering.orderingRetryAttempts = 0;
        return;
    }
    controller->refreshStackChrome(*stack, 0, false);
    // The pass orders the strips again and alone spends the retries: a strip order the
    // refresh saw refused must not queue a retry of its own, or a window system that always
    // refuses is asked forever.
    controller->tearDownOrderingRetry(*stack);
    // A failed pass keeps its spent retries, so an order the window system always refuses
    // stops after the same number of tries as a lasting block.
    if (controller->applyStackZOrder(*stack, false, false) != ZOrderPass::failed) {
        // Any outcome but a failure restores the full number of attempts and lets the next refusal
        // be logged.
        ordering.orderingRetryAttempts = 0;
        ordering.orderFailureLogged = false;
    }
}

void StackController::refreshPendingStackOrdering()
{
    if (isOrderingSuppressed())
        return;
    for (NoteStack *stack : std::as_const(stacks)) {
        if (!stack->ordering.orderingRefreshPending || !stackHealth().isPileOnActiveSpace(*stack))
            continue;
        // A waiting retry would make the request below return early, and it may carry an outdated
        // space generation, so it is cancelled first.
        stack->ordering.orderingRetryWork.cancel();
        stack->ordering.orderingRetryWork = {};
        stack->ordering.orderingRetryAttempts = 0;
        requestStackOrderingRefresh(*stack, 0);
    }
}

void StackController::tearDownOrderingRetry(NoteStack &stack)
{
    // Raising the generation also disarms a retry that holds the old number. The attempt count is
    // left alone on purpose of the limit: a teardown grants no new tries.
    ++stack.ordering.orderingRetryGeneration;
    stack.ordering.orderingRetryWork.cancel();
    stack.ordering.orderingRetryWork = {};
    stack.ordering.orderingRefreshPending = false;
}

void StackController::noteFailedOrderingPass(NoteStack &stack)
{
    NoteStackOrderingState &ordering = stack.ordering;
    // Logged once per run of failures; the flag is lowered again by a retry whose pass does not
    // fail.
    if (!ordering.orderFailureLogged) {
        ordering.orderFailureLogged = true;
        qCWarning(lcStackOrdering).noquote()
            << "Mirvo deferred a window-system window order after a refusal: No reason";
    }
    ordering.orderingRefreshPending = true;
    // Blocks and failed passes draw on the same count. With a maximum of 3 and no blocks, the
    // first three failures each queue a retry and the fourth stops.
    if (ordering.orderingRetryAttempts >= maximumOrderingRetries)
        return;
    ++ordering.orderingRetryAttempts;
    requestStackOrderingRefresh(stack, orderingRetryDelay);
}

void StackController::applyStackZOrder(const QUuid &stackID)
{
    if (NoteStack *stack = liveStack(stackID))
        applyStackZOrder(*stack, false, false);
}

// The title rail asks while the note's menu is open: the keyboard stays with the menu's note.
void StackController::applyStackZOrderOf(const QUuid &noteID)
{
    if (NoteStack *stack = stackHolding(noteID))
        applyStackZOrder(*stack, false, true);
}

void StackController::enqueueCatcherFirstOrder(QWidget &moving, bool above, QWidget &anchor,
                                               NoteStack &stack)
{
    if (!isLive(&stack))
        return;
    QList<StackCatcherFirstOrderRequest> &queue = chrome.pendingCatcherFirstOrders;
    // Each panel waits at most once: a new request replaces the older one and goes to the end.
    // Requests whose panel is gone are dropped on the way.
    queue.removeIf([&](const StackCatcherFirstOrderRequest &request) {
        return !request.moving || request.moving == &moving;
    });
    queue.append({&moving, &anchor, &stack, above});
    scheduleCatcherFirstOrderDrain(orderingRetryDelay);
}

void StackController::scheduleCatcherFirstOrderDrain(double delay)
{
    // One timer serves the whole queue, and an empty queue ends the cycle.
    if (chrome.catcherFirstOrderWork.isPending() || chrome.pendingCatcherFirstOrders.isEmpty())
        return;
    chrome.catcherFirstOrderWork = windows.scheduler().schedule(
        delayOf(delay), this, [controller = QPointer<StackController>(this)] {
            if (!controller)
                return;
            controller->chrome.catcherFirstOrderWork = {};
            controller->drainCatcherFirstOrders();
        });
}

bool StackController::isStripPanelOf(const NoteStack &stack, const QWidget &window) const
{
    if (stack.chrome.handleStripPanel == &window)
        return true;
    // A strip that has been destroyed reads as null and so cannot match the address of an existing
    // window.
    return std::any_of(stack.chrome.memberStripPanels.cbegin(),
                       stack.chrome.memberStripPanels.cend(),
                       [&](const QPointer<StackMemberStripPanel> &strip) { return strip == &window; });
}

void StackController::drainCatcherFirstOrders()
{
    QList<StackCatcherFirstOrderRequest> &queue = chrome.pendingCatcherFirstOrders;
    if (queue.isEmpty())
        return;
    // Taken out as a copy, so the calls below can change the queue without affecting the request
    // in hand.
    const StackCatcherFirstOrderRequest request = queue.takeFirst();
    NoteStack *stack = request.stack;
    // A request whose panel no longer belongs to the stack is dropped here, and the next one gets
    // its turn.
    if (request.moving && request.anchor && stack && isLive(stack) &&
        isStripPanelOf(*stack, *request.moving)) {
        if (hasFlightsOtherThanLifts(*stack)) {
            // Goes back to the front to keep its turn, so the requests behind it wait for the
            // flight too.
            queue.prepend(request);
            scheduleCatcherFirstOrderDrain(orderingRetryDelay);
            return;
        }
        WindowStacking &stacking = windows.windowStacking();
        // A verdict that is neither deferred nor allowed drops the request without a retry; an
        // allowed order that then fails is left to the stack's refresh.
        const StackWindowOrderingRuntime::Verdict verdict =
            StackWindowOrderingRuntime::validateRelativeOrder(stacking, *request.moving,
                                                              *request.anchor,
                                                              memberWindows(*stack));
        // A deferral is finished by the stack's next z-order pass, not by queuing again.
        if (verdict.kind == StackWindowOrderingRuntime::Verdict::Kind::deferred)
            requestStackOrderingRefresh(*stack, orderingRetryDelay);
        else if (verdict.isAllowed() &&
                 !StackWindowOrderingRuntime::orderRelative(stacking, *request.moving,
                                                            request.above, *request.anchor))
            requestStackOrderingRefresh(*stack, orderingRetryDelay);
        // Runs whatever the verdict was, so the handoff is not held up by an order that was
        // refused.
        finishDecompressionCatcherHandoff(*stack);
    }
    // Also reached after a dropped request, so one stale entry does not stall the rest.
    scheduleCatcherFirstOrderDrain(catcherFirstOrderCadence);
}

void StackController::cancelCatcherFirstOrders(NoteStack &stack)
{
    // Requests of stacks that no longer exist go as well. The shared timer is cancelled only when
    // nothing is left, since other stacks may still be waiting on it.
    chrome.pendingCatcherFirstOrders.removeIf([&](const StackCatcherFirstOrderRequest &request) {
        return !request.stack || request.stack == &stack;
    });
    if (chrome.pendingCatcherFirstOrders.isEmpty()) {
        chrome.catcherFirstOrderWork.cancel();
        chrome.catcherFirstOrderWork = {};
    }
}
