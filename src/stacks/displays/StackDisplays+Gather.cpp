/*
 * Lines up the stacks on one screen in cascade slots, continuing after the notes already placed
 * there. Collapsed and busy stacks are passed over and use up no slot. Each pile moves as one
 * group, while a member dragged away from it gets a slot of its own.
 */
#include "stacks/displays/StackDisplays.h"

#include "model/stacks/StackDisplayRescueMath.h"
#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/displays/StackPlacementFrames.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>

namespace {

// A gathered pile keeps its lowest top edge this far above the screen's bottom.
constexpr double bottomClearance = 44;

} // namespace

void StackDisplays::gatherStacks(const ScreenInfo &screen, int placedNotes)
{
    gatherStacksOntoScreen(screen, placedNotes);
}

int StackDisplays::gatherStacksOntoScreen(const ScreenInfo &screen, int firstSlot)
{
    const Rect &visible = screen.visibleFrame;
    int slot = firstSlot;
    // Guarded copies keep the loop valid if placing one stack changes the stack list or destroys a
    // later stack.
    const QList<QPointer<NoteStack>> snapshot(room.stacks.cbegin(), room.stacks.cend());
    for (const QPointer<NoteStack> &stack : snapshot) {
        if (!stack || !room.registry.isLive(stack) || stack->isCollapsed ||
            isStackBusyForPlacement(*stack))
            continue;
        StackPlacementFrames frames(*stack, room.registry.memberFrames(*stack));
        if (!frames.anchor)
            continue;
        const Rect &anchor = *frames.anchor;
        // Only the origin of the cascade frame is used. An anchor at (300, 200) with a slot at
        // (100, 80) wants the offset (-200, -120), which reachableOffset may adjust for the
        // visible frame.
        const Rect target = room.windows.gatherCascadeFrame(slot, visible, anchor.size);
        const Point wanted{target.minX() - anchor.minX(), target.minY() - anchor.minY()};
        frames.movePile(StackDisplayRescueMath::reachableOffset(
            frames.pileGroup(), anchor, {visible}, 0, bottomClearance, wanted));
        ++slot;
        // The slot advances once for each dragged-away member, so the next stack starts after
        // them.
        for (const QUuid &noteID : std::as_const(frames.draggedAwayPeekIDs))
            frames.peeks[noteID] =
                room.windows.gatherCascadeFrame(slot++, visible, frames.peeks.value(noteID).size);
        // Gathered by the user, the stack no longer goes back to a display that returns.
        displacedStackDisplayHomes.remove(stack->id);
        applyStackPlacement(frames.columns, frames.peeks, *stack);
    }
    return slot;
}
