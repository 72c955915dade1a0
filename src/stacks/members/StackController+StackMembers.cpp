/*
 * Takes a note out of its stack and clears what the stack kept for it. The removals meet in
 * removeNoteFromStack, which first ends whatever depends on the note being a member. It then
 * either keeps the others as a stack, whose gap a later reconcile closes, or leaves them to
 * reflowAfterMemberRemoval.
 */
#include "stacks/StackController.h"

#include "stacks/NoteStack.h"
#include "widgets/stacktitle/StackTitleEditorPanel.h"
#include "windows/services/StackWindowServices.h"

void StackController::removeNoteFromStack(const QUuid &noteID, NoteStack &stack, bool keepRemaining,
                                          bool asClosedMember, std::optional<double> reflowSeconds)
{
    if (!isLive(&stack) || !stack.orderedNoteIDs.contains(noteID))
        return;
    // These steps run while orderedNoteIDs still lists the note, so the rail's anchor is handed
    // off by a stack that still knows the leaving member.
    finishCustomSort(stack, false, false);
    handleMemberDeparture(noteID, stack);
    if (StackTitleEditorPanel *editor = stack.chrome.titleEditorPanel.data();
        editor && editor->noteID() == noteID)
        editor->finishEditing(true);
    forgetPeekedOutMember(stack, noteID);
    removeMemberDecorations(stack, noteID);
    // A loose note takes no window behaviour from the stack it left.
    clearMemberWindowFlags({noteID});
    QList<QUuid> remaining = stack.orderedNoteIDs;
    remaining.removeAll(noteID);
    // A stack needs two members. Taking A from [A, B, C] can keep [B, C], but taking it from [A,
    // B] leaves only [B] and goes to the reflow even when keepRemaining is set.
    if (keepRemaining && remaining.size() >= 2)
        keepRemainingAsStack(noteID, stack, remaining, asClosedMember);
    else
        reflowAfterMemberRemoval(noteID, stack, reflowSeconds, std::nullopt, asClosedMember);
    // Only the note is touched here, as the reflow may have dissolved the stack.
    windows.applyWindowLevel(noteID);
}

void StackController::keepRemainingAsStack(const QUuid &noteID, NoteStack &stack,
                                           const QList<QUuid> &remaining, bool asClosedMember)
{
    recordDepartureInSavedStacks(noteID, asClosedMember);
    dropCompressedState(stack, remaining);
    stack.orderedNoteIDs = remaining;
    forgetMemberPlacement(stack, noteID);
    // The next reconcile closes the gap, once the windows have settled where they went.
    stack.ordering.needsDeferredSpaceReflow = true;
    scheduleStackPersistence();
}

void StackController::handleMemberDeparture(const QUuid &noteID, NoteStack &stack)
{
    windows.updateStackTitleHover(false, noteID);
    handOffActionRailAnchor(stack, noteID);
}

void StackController::removeNoteFromStacks(const QUuid &noteID)
{
    if (NoteStack *holder = stackHolding(noteID)) {
        removeNoteFromStack(noteID, *holder, false, false);
        return;
    }
    // A saved stack may list the note although no open stack holds it. The fresh id matches no
    // entry, so none is spared.
    savedStacks.removeNotesFromOtherEntries({noteID}, QUuid::createUuid());
    scheduleStackPersistence();
}

// Goes through all stacks instead of stopping at the one stackHolding gives, and passes the note
// on as a closed member. Saved entries of a note in no stack are left as they are.
void StackController::removeClosingNoteFromStacks(const QUuid &noteID)
{
    QList<NoteStack *> holders;
    for (NoteStack *stack : std::as_const(stacks)) {
        if (stack->orderedNoteIDs.contains(noteID))
            holders.append(stack);
    }
    // A removal may dissolve a stack and so change the list.
    for (NoteStack *holder : std::as_const(holders)) {
        if (isLive(holder))
            removeNoteFromStack(noteID, *holder, false, true);
    }
}

// Releases only a member that is peeked out and has no frame in m_layout. True means that it has
// left its stack.
bool StackController::releasePulledOutMember(const QUuid &noteID)
{
    NoteStack *holder = stackHolding(noteID);
    if (!holder || !holder->peekedOutIDs.contains(noteID) || m_layout.contains(noteID))
        return false;
    removeNoteFromStack(noteID, *holder, false, false);
    return true;
}
