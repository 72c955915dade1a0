#include "stacks/members/MemberMoves.h"

#include "model/stacks/saved/SavedStackLibrary.h"
#include "stacks/NoteStack.h"
#include "stacks/StackLifecycle.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "windows/services/StackWindowServices.h"

void MemberMoves::dissolveAfterDeparture(NoteStack *stack, const std::optional<QUuid> &departingID)
{
    if (!room.registry.isLive(stack))
        return;
    // Taken before the dissolve empties the stack: a collapsed stack's members are out of
    // sight and come back one by one.
    QList<QUuid> reshown;
    if (stack->isCollapsed && !room.registry.stackLifecycle().suppressCollapsedReshowOnDissolve) {
        for (const QUuid &member : std::as_const(stack->orderedNoteIDs)) {
            if (member != departingID && !stack->peekedOutIDs.contains(member))
                reshown.append(member);
        }
    }
    const bool hidden = room.windows.userHiddenStacks().contains(stack->id);
    // A stack saved in the library stays there, with the closed member it records.
    const bool keepSavedEntry = room.savedStacks.entryWithID(stack->id).has_value();
    room.registry.stackLifecycle().dissolveStack(stack, false, false, keepSavedEntry);
    for (const QUuid &member : std::as_const(reshown))
        reshowReleasedMember(member, hidden);
}

void MemberMoves::reshowReleasedMember(const QUuid &noteID, bool hidden)
{
    const std::optional<Rect> frame = room.windows.noteWindowFrame(noteID);
    if (!frame)
        return;
    if (hidden) {
        room.windows.userHiddenNotes().insert(noteID);
        return;
    }
    // A window kept out of sight may have been left where no display shows it any more.
    if (!room.windows.isNoteWindowVisible(noteID) && !room.windows.frameIsOnScreens(*frame, 1, 1))
        room.windows.placeNoteWindow(noteID, room.windows.frameOnVisibleScreen(*frame));
    room.windows.orderNoteWindowFront(noteID);
}
