/*
 * Takes a note out of its stack, and offers entry points that first find the stack holding it.
 * These lead to removeNoteFromStack, or to the saved stacks alone when no live stack has the note.
 * The removal ends running sessions and clears the note's own state while the stack still lists
 * it. It then either shortens the list and leaves the gap to the next reconcile, or hands over to
 * reflowAfterMemberRemoval.
 */
#include "stacks/members/MemberMoves.h"

#include "model/stacks/saved/SavedStackLibrary.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/actions/CustomSortSession.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/settings/StackWindowSettings.h"
#include "widgets/stacktitle/StackTitleEditorPanel.h"
#include "windows/services/StackWindowServices.h"

void MemberMoves::removeNoteFromStack(const QUuid &noteID, NoteStack &stack, bool keepRemaining,
                                      bool asClosedMember, std::optional<double> reflowSeconds)
{
    if (!room.registry.isLive(&stack) || !stack.orderedNoteIDs.contains(noteID))
        return;
    // Sorting ends before anything is taken apart, while the member list is still complete.
    room.registry.customSortSession().finishCustomSort(stack, false, false);
    handleMemberDeparture(noteID, stack);
    // Only an editor open on the departing note is finished; one on another member carries on.
    if (StackTitleEditorPanel *editor = stack.chrome.titleEditorPanel.data();
        editor && editor->noteID() == noteID)
        editor->finishEditing(true);
    forgetPeekedOutMember(stack, noteID);
    removeMemberDecorations(stack, noteID);
    // A loose note takes no window behaviour from the stack it left.
    room.registry.stackWindowSettings().clearMemberWindowFlags({noteID});
    // A copy, so the stack itself lists the note until one of the branches below takes it out.
    QList<QUuid> remaining = stack.orderedNoteIDs;
    remaining.removeAll(noteID);
    // Of three members two remain and stay a stack; of two only one remains, which goes to the
    // reflow even with keepRemaining set.
    if (keepRemaining && remaining.size() >= 2)
        keepRemainingAsStack(noteID, stack, remaining, asClosedMember);
    else
        reflowAfterMemberRemoval(noteID, stack, reflowSeconds, std::nullopt, asClosedMember);
    // Comes last, when the note is no longer a member, and uses only its id because the stack may
    // be gone.
    room.windows.applyWindowLevel(noteID);
}

void MemberMoves::keepRemainingAsStack(const QUuid &noteID, NoteStack &stack,
                                       const QList<QUuid> &remaining, bool asClosedMember)
{
    // Must come before the list is replaced, as the saved stacks are written while the stack still
    // lists the note.
    recordDepartureInSavedStacks(noteID, asClosedMember);
    dropCompressedState(stack, remaining);
    stack.orderedNoteIDs = remaining;
    forgetMemberPlacement(stack, noteID);
    // The next reconcile closes the gap, once the windows have settled where they went.
    stack.ordering.needsDeferredSpaceReflow = true;
    room.registry.scheduleStackPersistence();
}

void MemberMoves::handleMemberDeparture(const QUuid &noteID, NoteStack &stack)
{
    room.windows.updateStackTitleHover(false, noteID);
    room.registry.stackActionRails().handOffActionRailAnchor(stack, noteID);
}

void MemberMoves::removeNoteFromStacks(const QUuid &noteID)
{
    if (NoteStack *holder = room.registry.stackHolding(noteID)) {
        removeNoteFromStack(noteID, *holder, false, false);
        return;
    }
    // A freshly made id matches no saved entry, so none is spared and the note leaves them all.
    room.savedStacks.removeNotesFromOtherEntries({noteID}, QUuid::createUuid());
    room.registry.scheduleStackPersistence();
}

void MemberMoves::removeClosingNoteFromStacks(const QUuid &noteID)
{
    QList<NoteStack *> holders;
    for (NoteStack *stack : std::as_const(room.stacks)) {
        if (stack->orderedNoteIDs.contains(noteID))
            holders.append(stack);
    }
    // A removal may dissolve a stack and so change the list.
    for (NoteStack *holder : std::as_const(holders)) {
        // Removing the note from one holder may end another, so each is checked before it is
        // dereferenced.
        if (room.registry.isLive(holder))
            removeNoteFromStack(noteID, *holder, false, true);
    }
}

bool MemberMoves::releasePulledOutMember(const QUuid &noteID)
{
    NoteStack *holder = room.registry.stackHolding(noteID);
    // A member that still has a place in the layout is not pulled out; false leaves it untouched.
    if (!holder || !holder->peekedOutIDs.contains(noteID) ||
        room.registry.layout().contains(noteID))
        return false;
    removeNoteFromStack(noteID, *holder, false, false);
    return true;
}
