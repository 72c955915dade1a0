#include "stacks/StackController.h"

#include "stacks/NoteStack.h"
#include "stacks/members/MemberMoves.h"
#include "windows/services/StackWindowServices.h"

namespace {
// The hover lift holds off this long after a flight, so a pile that just landed under the
// pointer does not lift at once.
constexpr double landedHoverPauseSeconds = 0.08;
} // namespace

void StackController::stackFlightDidEnd(NoteStack &stack)
{
    if (!isLive(&stack))
        return;
    if (stack.inFlightAnimations != 0 || stack.hover.memberLiftInFlight != 0) {
        if (stack.inFlightAnimations == stack.hover.memberLiftInFlight)
            stack.hover.sealPendingBehindLift = true;
        return;
    }
    const QPointer<NoteStack> guard = &stack;
    stack.hover.sealPendingBehindLift = false;
    ++stack.ordering.orderingRetryGeneration;
    stack.ordering.orderingRetryWork.cancel();
    stack.ordering.orderingRetryWork = {};
    stack.ordering.orderingRefreshPending = false;
    stack.ordering.orderingRetryAttempts = 0;
    stack.hover.reconcileWaitingForFlights = false;
    stack.chrome.stackActionRailPileTransitionPending = false;
    // The windows are ordered here once, not by the reconciling as well.
    const bool settled = memberMoves().reconcileMovedMembers(stack);
    // Moving members may have ended the stack.
    if (!guard || !isLive(&stack))
        return;
    if (settled && flights.orderStackWindows)
        flights.orderStackWindows(stack);
    if (!stack.isCollapsed && !hasOpenStackDrag(stack) && !stack.drag.dragSettleWork.isPending()) {
        updateHandleStrip(stack, 0, true);
        updateMemberStrips(stack, 0, true);
    }
    hover.lastMemberHoverCursor = windows.pointerLocation();
    stack.hover.memberHoverSuppressedUntil =
        std::max(stack.hover.memberHoverSuppressedUntil, mediaTime() + landedHoverPauseSeconds);
    drainPendingGeometryTransition(stack);
}
