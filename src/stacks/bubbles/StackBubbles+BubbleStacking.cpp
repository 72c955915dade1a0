#include "stacks/bubbles/StackBubbles.h"

#include "model/stacks/StackLimits.h"
#include "model/values/Logging.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubblesPeers.h"
#include "stacks/drop/StackDrops.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

namespace {

// Every stack a bubble drop grows ends collapsed, and a collapsed stack has no bubble on the
// desktop yet: its notes would leave the screen with nothing standing for them. Once the drop
// has passed its checks it is refused, and the bubbles stay as they are.
bool refuseCollapsedOutcome(const char *drop)
{
    qCInfo(lcWindows).noquote() << drop << "refused: a collapsed stack has no bubble to show it";
    return false;
}

} // namespace

bool StackBubbles::stackNoteOntoNoteBubble(const QUuid &draggedNoteID, const QUuid &targetNoteID)
{
    NoteStore &store = room.windows.store();
    if (draggedNoteID == targetNoteID || room.registry.stackHolding(draggedNoteID) ||
        room.registry.stackHolding(targetNoteID) || !store.noteExists(draggedNoteID) ||
        !store.noteExists(targetNoteID))
        return false;
    return refuseCollapsedOutcome("Stacking a note onto a note bubble");
}

bool StackBubbles::addNoteToCollapsedStack(const QUuid &noteID, NoteStack &stack)
{
    if (!stack.isCollapsed || room.registry.stackHolding(noteID) ||
        !room.windows.hasNoteWindow(noteID) || !room.windows.store().noteExists(noteID))
        return false;
    if (room.registry.stackDrops().joinedCapacityCount(stack, {noteID}) > stackMemberLimit) {
        room.registry.stackDrops().showStackCapacityNotice(stack, 1);
        return false;
    }
    return refuseCollapsedOutcome("Adding a note to a collapsed stack");
}

bool StackBubbles::mergeCollapsedStacks(NoteStack &dragged, NoteStack &target)
{
    if (&dragged == &target || !dragged.isCollapsed || !target.isCollapsed ||
        dragged.orderedNoteIDs.isEmpty())
        return false;
    if (room.registry.stackDrops().joinedCapacityCount(
            target, room.registry.stackDrops().stackCapacityMembers(dragged)) > stackMemberLimit) {
        room.registry.stackDrops().showStackCapacityNotice(
            target, room.registry.stackDrops().stackCapacityCount(dragged));
        return false;
    }
    return refuseCollapsedOutcome("Merging collapsed stacks");
}
