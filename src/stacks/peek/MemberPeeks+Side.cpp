#include "stacks/peek/MemberPeeks.h"

#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/peek/NoteStackPeekState.h"

// A collapsed stack shows none of its members, so a member it still counts as peeked out
// has no chip to point anywhere.
std::optional<PeekSide> MemberPeeks::peekedOutSide(const QUuid &noteID) const
{
    const NoteStack *stack = room.registry.stackHolding(noteID);
    if (!stack || stack->isCollapsed || !stack->peekedOutIDs.contains(noteID))
        return std::nullopt;
    return stack->peek.peekedOutSide;
}

void MemberPeeks::setPeekChipDirectionSink(const QUuid &noteID, std::function<void(PeekSide)> sink)
{
    if (sink)
        peekChipDirectionSinks.insert(noteID, std::move(sink));
    else
        peekChipDirectionSinks.remove(noteID);
}
