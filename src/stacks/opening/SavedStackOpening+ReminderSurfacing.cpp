/*
 * Lets callers that know only a note's ID act on its stack. Each call looks the stack up afresh
 * through the registry; the reopening one goes on only when no open stack holds the note, the
 * others only when one does.
 */
#include "stacks/opening/SavedStackOpening.h"

#include "model/stacks/saved/SavedStackLibrary.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/ordering/StackZOrder.h"

bool SavedStackOpening::reopenSavedStackOfNote(const QUuid &noteID)
{
    // An open stack holding the note must not be opened a second time from its saved entry.
    if (room.registry.stackHolding(noteID))
        return false;
    const std::optional<StackPersistenceFile::Entry> entry =
        room.savedStacks.entryContainingNote(noteID);
    // A saved stack of one note is no stack to bring back.
    if (!entry || entry->orderedNoteIDs.size() < 2)
        return false;
    openSavedStack(entry->id, true, std::nullopt);
    // Says that an opening was asked for; what openSavedStack made of it is not looked at.
    return true;
}

std::optional<bool> SavedStackOpening::isStackOfNoteCollapsed(const QUuid &noteID) const
{
    const NoteStack *stack = room.registry.stackHolding(noteID);
    // Three answers: true or false for a stack that is open, and no value when no open stack holds
    // the note.
    return stack ? std::optional(stack->isCollapsed) : std::nullopt;
}

void SavedStackOpening::expandStackOfNote(const QUuid &noteID)
{
    if (NoteStack *stack = room.registry.stackHolding(noteID); stack && stack->isCollapsed)
        room.registry.stackCollapsing().expandStack(*stack, false, true);
}

void SavedStackOpening::refreshBuriedContentCoversOf(const QUuid &noteID)
{
    if (NoteStack *stack = room.registry.stackHolding(noteID))
        room.registry.stackCollapsing().refreshBuriedContentCovers(*stack);
}

void SavedStackOpening::reorderStackOfNoteAfresh(const QUuid &noteID)
{
    NoteStack *stack = room.registry.stackHolding(noteID);
    if (!stack)
        return;
    // Windows raised behind its back: the last pass's order no longer holds.
    stack->ordering.lastZOrderPassSignature.reset();
    room.registry.stackZOrder().applyStackZOrder(*stack, false, true);
}
