#include "stacks/members/MemberMoves.h"

#include "platform/input/PointerButtons.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/drop/StackDrops.h"
#include "stacks/geometry/PileLayout.h"
#include "stacks/hover/PileHover.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "stacks/ordering/StackZOrder.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

// A pile closing the gap a member left.
constexpr double reconcileRelayoutSeconds = 0.26;

} // namespace

void MemberMoves::processMovedMembers(NoteStack &stack)
{
    if (reconcileMovedMembers(stack))
        room.registry.stackZOrder().applyStackZOrder(stack, false, false);
}

bool MemberMoves::reconcileMovedMembers(NoteStack &stack)
{
    if (!room.registry.isLive(&stack) || reconcileMustWait(stack))
        return false;
    const ClosedMembers closed = forgetClosedMembers(stack);
    if (stack.orderedNoteIDs.size() < 2) {
        dissolveAfterDeparture(&stack, std::nullopt);
        return false;
    }
    if (stack.isCollapsed) {
        // Its members stay out of sight behind the bubble, whose count may have changed.
        if (closed.any)
            room.registry.stackCollapsing().configureStackBubbleView(stack);
        room.registry.stackCollapsing().refreshBuriedContentCovers(stack);
        return false;
    }
    if (releaseMemberLeftBehind(stack) || detachMembersSplitAcrossSpaces(stack, {}))
        return false;
    const bool onActiveDesktop =
        std::ranges::any_of(stack.orderedNoteIDs, [this](const QUuid &member) {
            return room.windows.isNoteWindowOnActiveDesktop(member);
        });
    // A pile on another desktop, or one still flying, is judged when it is back or has landed.
    if (!onActiveDesktop || room.registry.memberFrames(stack).isEmpty() ||
        stack.inFlightAnimations != 0)
        return false;
    if (std::exchange(stack.ordering.needsDeferredSpaceReflow, false) || closed.laidOut) {
        room.registry.pileLayout().relayoutPile(stack, std::nullopt, reconcileRelayoutSeconds, 0);
        return false;
    }
    if (closed.any)
        room.registry.stackChrome().refreshStackChrome(stack, 0, false);
    settleMemberWindows(stack);
    room.registry.pileHover().startBarHoverPoll();
    return true;
}

bool MemberMoves::reconcileMustWait(NoteStack &stack)
{
    // Each of these ends by reconciling again.
    if (room.registry.mediaTime() < room.monitors.activeSpaceOrderingSuppressedUntil ||
        room.registry.stackDrag().hasOpenStackDrag(stack) || stack.drag.dragSettleWork.isPending())
        return true;
    if (room.registry.stackDrops().dropSession != nullptr) {
        // A drop may still take a member from this stack or give it one.
        room.registry.stackMonitoring().requestSystemReconcile(stack);
        return true;
    }
    if (stack.ordering.pendingMoveBatchWork.isPending() ||
        !stack.ordering.pendingMovedIDs.isEmpty())
        return true;
    return std::ranges::any_of(stack.orderedNoteIDs, [this](const QUuid &member) {
        return room.windows.isNoteWindowResizing(member);
    });
}

bool MemberMoves::releaseMemberLeftBehind(NoteStack &stack)
{
    const auto leftBehind = std::ranges::find_if(stack.orderedNoteIDs, [&](const QUuid &member) {
        return orderingSuppressedFor(member, stack);
    });
    if (leftBehind == stack.orderedNoteIDs.cend())
        return false;
    if (PointerButtons::system().primaryButtonPressed()) {
        // The window may still be on its way; judged once the button is up.
        room.registry.stackMonitoring().requestSystemReconcile(stack);
        return true;
    }
    const QUuid noteID = *leftBehind;
    removeNoteFromStack(noteID, stack, true, false);
    announceRemovedFromStack(noteID);
    return true;
}
