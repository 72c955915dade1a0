#include "stacks/members/MemberMoves.h"

#include "model/stacks/saved/SavedStackLibrary.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>

MemberMoves::ClosedMembers MemberMoves::forgetClosedMembers(NoteStack &stack)
{
    QList<QUuid> closed;
    for (const QUuid &member : std::as_const(stack.orderedNoteIDs)) {
        if (!windows.hasNoteWindow(member))
            closed.append(member);
    }
    if (closed.isEmpty())
        return {};
    // Written while the stack still lists them, so a reopened stack finds them.
    registry.persistStacksNow();
    for (const QUuid &member : std::as_const(closed)) {
        // A deleted note would come back as a missing member.
        if (!windows.store().noteExists(member))
            savedStacks.removeNotesFromOtherEntries({member}, QUuid::createUuid());
        else
            savedStacks.markMemberClosed(member);
    }
    const bool laidOut = std::ranges::any_of(
        closed, [this](const QUuid &member) { return registry.layout().contains(member); });
    for (const QUuid &member : std::as_const(closed))
        forgetClosedMember(stack, member);
    registry.scheduleStackPersistence();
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
