#include "stacks/StackController.h"

#include "platform/input/PointerButtons.h"
#include "stacks/NoteStack.h"
#include "stacks/bubbles/StackBubbles.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

// A pile closing the gap a member left.
constexpr double reconcileRelayoutSeconds = 0.26;

} // namespace

void StackController::processMovedMembers(NoteStack &stack)
{
    if (reconcileMovedMembers(stack))
        applyStackZOrder(stack, false, false);
}

bool StackController::reconcileMovedMembers(NoteStack &stack)
{
    if (!isLive(&stack) || reconcileMustWait(stack))
        return false;
    const ClosedMembers closed = forgetClosedMembers(stack);
    if (stack.orderedNoteIDs.size() < 2) {
        dissolveAfterDeparture(&stack, std::nullopt);
        return false;
    }
    if (stack.isCollapsed) {
        // Its members stay out of sight behind the bubble, whose count may have changed.
        if (closed.any)
            stackBubbles().configureStackBubbleView(stack);
        stackBubbles().refreshBuriedContentCovers(stack);
        return false;
    }
    if (releaseMemberLeftBehind(stack) || detachMembersSplitAcrossSpaces(stack, {}))
        return false;
    const bool onActiveDesktop =
        std::ranges::any_of(stack.orderedNoteIDs, [this](const QUuid &member) {
            return windows.isNoteWindowOnActiveDesktop(member);
        });
    // A pile on another desktop, or one still flying, is judged when it is back or has landed.
    if (!onActiveDesktop || memberFrames(stack).isEmpty() || stack.inFlightAnimations != 0)
        return false;
    if (std::exchange(stack.ordering.needsDeferredSpaceReflow, false) || closed.laidOut) {
        relayoutPile(stack, std::nullopt, reconcileRelayoutSeconds, 0);
        return false;
    }
    if (closed.any)
        refreshStackChrome(stack, 0, false);
    settleMemberWindows(stack);
    startBarHoverPoll();
    return true;
}

bool StackController::reconcileMustWait(NoteStack &stack)
{
    // Each of these ends by reconciling again.
    if (mediaTime() < monitors.activeSpaceOrderingSuppressedUntil || hasOpenStackDrag(stack) ||
        stack.drag.dragSettleWork.isPending())
        return true;
    if (dropSession) {
        // A drop may still take a member from this stack or give it one.
        requestSystemReconcile(stack);
        return true;
    }
    if (stack.ordering.pendingMoveBatchWork.isPending() ||
        !stack.ordering.pendingMovedIDs.isEmpty())
        return true;
    return std::ranges::any_of(stack.orderedNoteIDs, [this](const QUuid &member) {
        return windows.isNoteWindowResizing(member);
    });
}

bool StackController::releaseMemberLeftBehind(NoteStack &stack)
{
    const auto leftBehind = std::ranges::find_if(stack.orderedNoteIDs, [&](const QUuid &member) {
        return orderingSuppressedFor(member, stack);
    });
    if (leftBehind == stack.orderedNoteIDs.cend())
        return false;
    if (PointerButtons::system().primaryButtonPressed()) {
        // The window may still be on its way; judged once the button is up.
        requestSystemReconcile(stack);
        return true;
    }
    const QUuid noteID = *leftBehind;
    removeNoteFromStack(noteID, stack, true, false);
    announceRemovedFromStack(noteID);
    return true;
}
