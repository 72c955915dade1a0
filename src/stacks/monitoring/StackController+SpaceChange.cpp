/*
 * Quiets the stacks when the active desktop changes and starts them again once it has settled. The
 * change handler raises a generation, sets a deadline, cancels hover polling and the stacks'
 * waiting ordering work, and schedules the settle step. That step lifts the deadline, refreshes
 * pending ordering, offers reconciles and revives hover polling. A further change within the delay
 * starts the wait over.
 */
#include "stacks/StackController.h"

#include "model/stacks/hover/BarHoverPollPace.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/hover/PileHover.h"
#include "stacks/ordering/StackZOrder.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "windows/services/StackWindowServices.h"

void StackController::handleActiveSpaceChange()
{
    // While the window manager moves windows for the switch, the stacks keep their hands off.
    const quint64 generation = ++monitors.activeSpaceOrderingGeneration;
    // Both requestSystemReconcile and runSystemReconcile return early while the media time is
    // below this deadline.
    monitors.activeSpaceOrderingSuppressedUntil = mediaTime() + activeSpaceSettleDelay;
    monitors.activeSpaceOrderingSettleWork.cancel();
    PileHover &pile = pileHover();
    pile.barHoverPollRevivalWork.cancel();
    pile.barHoverPollRevivalWork = {};
    pile.endMemberHoverFlights();
    pile.barHoverPoll.cancel();
    pile.barHoverPoll = {};
    pile.barAlphaLastRun = 0;
    for (NoteStack *stack : std::as_const(stacks)) {
        if (stack->chrome.stackActionRailPanel)
            stack->chrome.stackActionRailPanel->orderOut();
        stack->ordering.systemReconcileWork.cancel();
        stack->ordering.systemReconcileWork = {};
        stack->ordering.orderingRetryWork.cancel();
        stack->ordering.orderingRetryWork = {};
        ++stack->ordering.orderingRetryGeneration;
    }
    monitors.activeSpaceOrderingSettleWork =
        windows.scheduler().schedule(Clock::seconds(activeSpaceSettleDelay), this,
                                     [controller = QPointer<StackController>(this), generation] {
                                         settleActiveSpaceOrdering(controller, generation);
                                     });
}

void StackController::settleActiveSpaceOrdering(const QPointer<StackController> &controller,
                                                quint64 generation)
{
    // Two quick switches may raise the generation from 4 to 5 and then 6; a run holding 5 stops
    // here and the one holding 6 settles.
    if (!controller || generation != controller->monitors.activeSpaceOrderingGeneration)
        return;
    controller->monitors.activeSpaceOrderingSettleWork = {};
    // Lifted before the reconciles are offered below, since requestSystemReconcile would turn them
    // down if the timer fired a little ahead of the deadline.
    controller->monitors.activeSpaceOrderingSuppressedUntil = 0;
    controller->stackZOrder().refreshPendingStackOrdering();
    // As after a change of the screens, every stack is offered a reconcile.
    controller->handleScreenParametersChange();
    controller->pileHover().scheduleBarHoverPollRevival(BarHoverPollPace::revivalDelay);
}
