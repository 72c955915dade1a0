#include "stacks/StackController.h"

#include "stacks/NoteStack.h"

// A collapsed stack shows none of its members, so a member it still counts as peeked out
// has no chip to point anywhere.
std::optional<PeekSide> StackController::peekedOutSide(const QUuid &noteID) const
{
    const NoteStack *stack = stackHolding(noteID);
    if (!stack || stack->isCollapsed || !stack->peekedOutIDs.contains(noteID))
        return std::nullopt;
    return stack->peek.peekedOutSide;
}

void StackController::setPeekChipDirectionSink(const QUuid &noteID,
                                               std::function<void(PeekSide)> sink)
{
    if (sink)
        chrome.peekChipDirectionSinks.insert(noteID, std::move(sink));
    else
        chrome.peekChipDirectionSinks.remove(noteID);
}
