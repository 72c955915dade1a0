/*
 * Drops from a stack the members whose windows are gone, after recording them in the saved
 * library. The live stack is changed only once the saved side is done, and the result tells the
 * caller whether anything was dropped and whether any of it still had a layout frame.
 */
#include "stacks/members/MemberMoves.h"

#include "model/stacks/saved/SavedStackLibrary.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>

MemberMoves::ClosedMembers MemberMoves::forgetClosedMembers(NoteStack &stack)
{
    QList<QUuid> closed;
    for (const QUuid &member : std::as_const(stack.orderedNoteIDs)) {
        if (!room.windows.hasNoteWindow(member))
            closed.append(member);
    }
    if (closed.isEmpty())
        return {};
    // Written while the stack still lists them, so a reopened stack finds them.
    room.registry.persistStacksNow();
    for (const QUuid &member : std::as_const(closed)) {
        // A deleted note would come back as a missing member.
        if (!room.windows.store().noteExists(member))
            room.savedStacks.removeNotesFromOtherEntries({member}, QUuid::createUuid());
        else
            room.savedStacks.markMemberClosed(member);
    }
    // Asked before the loop below takes the frames out of the layout; afterwards the answer would
    // be false every time.
    const bool laidOut = std::ranges::any_of(
        closed, [this](const QUuid &member) { return room.registry.layout().contains(member); });
    for (const QUuid &member : std::as_const(closed))
        forgetClosedMember(stack, member);
    room.registry.scheduleStackPersistence();
    // The closed members have left orderedNoteIDs by now, so the state revision is bumped just for
    // those that still have a window.
    dropCompressedState(stack, stack.orderedNoteIDs);
    return {.any = true, .laidOut = laidOut};
}

void MemberMoves::forgetClosedMember(NoteStack &stack, const QUuid &noteID)
{
    forgetMemberPlacement(stack, noteID);
    stack.orderedNoteIDs.removeAll(noteID);
    forgetPeekedOutMember(stack, noteID);
    removeMemberDecorations(stack, noteID);
}
