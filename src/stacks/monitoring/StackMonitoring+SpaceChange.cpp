/*
 * Quiets the stacks during a desktop switch and wakes them once it has settled. The switch raises
 * a shared generation, sets a time before which reconciles are refused, and cancels pending hover,
 * ordering and reconcile work. The settle step, run after activeSpaceSettleDelay, lifts the ban
 * and then restarts ordering, reconciles and the hover poll, in that order.
 */
#include "stacks/monitoring/StackMonitoring.h"

#include "model/stacks/hover/BarHoverPollPace.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/hover/PileHover.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "stacks/ordering/StackZOrder.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "windows/services/StackWindowServices.h"

void StackMonitoring::handleActiveSpaceChange()
{
    // While the window manager moves windows for the switch, the stacks keep their hands off.
    const quint64 generation = ++room.monitors.activeSpaceOrderingGeneration;
    room.monitors.activeSpaceOrderingSuppressedUntil =
        room.registry.mediaTime() + activeSpaceSettleDelay;
    room.monitors.activeSpaceOrderingSettleWork.cancel();
    PileHover &pile = room.registry.pileHover();
    // The revival goes first, as it exists to start again the poll that is cancelled below.
    pile.barHoverPollRevivalWork.cancel();
    pile.barHoverPollRevivalWork = {};
    pile.endMemberHoverFlights();
    pile.barHoverPoll.cancel();
    pile.barHoverPoll = {};
    pile.barAlphaLastRun = 0;
    for (NoteStack *stack : std::as_const(room.stacks)) {
        if (stack->chrome.stackActionRailPanel)
            stack->chrome.stackActionRailPanel->orderOut();
        // A reconcile scheduled before the switch carries the old generation, so
        // runSystemReconcile would turn it away in any case.
        stack->ordering.systemReconcileWork.cancel();
        stack->ordering.systemReconcileWork = {};
        stack->ordering.orderingRetryWork.cancel();
        stack->ordering.orderingRetryWork = {};
        ++stack->ordering.orderingRetryGeneration;
    }
    room.monitors.activeSpaceOrderingSettleWork = room.windows.scheduler().schedule(
        Clock::seconds(activeSpaceSettleDelay), this,
        [monitoring = QPointer<StackMonitoring>(this), generation] {
            settleActiveSpaceOrdering(monitoring, generation);
        });
}

void StackMonitoring::settleActiveSpaceOrdering(const QPointer<StackMonitoring> &monitoring,
                                                quint64 generation)
{
    if (!monitoring || generation != monitoring->room.monitors.activeSpaceOrderingGeneration)
        return;
    monitoring->room.monitors.activeSpaceOrderingSettleWork = {};
    // Must come before the reconcile requests below: requestSystemReconcile returns early while
    // the time is still under this limit.
    monitoring->room.monitors.activeSpaceOrderingSuppressedUntil = 0;
    monitoring->room.registry.stackZOrder().refreshPendingStackOrdering();
    // As after a change of the screens, every stack is offered a reconcile.
    monitoring->handleScreenParametersChange();
    monitoring->room.registry.pileHover().scheduleBarHoverPollRevival(
        BarHoverPollPace::revivalDelay);
}
