/*
 * Acts on a stack through one of its notes: reopening works only while no live stack holds the
 * note, the other calls only while one does.
 */
#include "stacks/StackController.h"

#include "stacks/NoteStack.h"
#include "stacks/bubbles/StackBubbles.h"

bool StackController::reopenSavedStackOfNote(const QUuid &noteID)
{
    if (stackHolding(noteID))
        return false;
    const std::optional<StackPersistenceFile::Entry> entry =
        savedStacks.entryContainingNote(noteID);
    // A saved stack of one note is no stack to bring back.
    if (!entry || entry->orderedNoteIDs.size() < 2)
        return false;
    // Opened quietly and without a focus, so a loose window of this note is recorded like any
    // other member's.
    openSavedStack(entry->id, true, std::nullopt);
    return true;
}

std::optional<bool> StackController::isStackOfNoteCollapsed(const QUuid &noteID) const
{
    const NoteStack *stack = stackHolding(noteID);
    // No value means that no live stack holds the note, which callers must tell apart from false,
    // an expanded stack.
    return stack ? std::optional(stack->isCollapsed) : std::nullopt;
}

void StackController::expandStackOfNote(const QUuid &noteID)
{
    if (NoteStack *stack = stackHolding(noteID); stack && stack->isCollapsed)
        stackBubbles().expandStack(*stack, false, true);
}

void StackController::refreshBuriedContentCoversOf(const QUuid &noteID)
{
    if (NoteStack *stack = stackHolding(noteID))
        stackBubbles().refreshBuriedContentCovers(*stack);
}

void StackController::reorderStackOfNoteAfresh(const QUuid &noteID)
{
    NoteStack *stack = stackHolding(noteID);
    if (!stack)
        return;
    // Windows raised behind its back: the last pass's order no longer holds.
    stack->ordering.lastZOrderPassSignature.reset();
    applyStackZOrder(*stack, false, true);
}
