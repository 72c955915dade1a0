/*
 * The answers do not depend on the arguments: the three lookups find no member, and no member
 * counts as a column head, so applyMemberHoverLift turns none away for that.
 */
#include "stacks/StackController.h"

#include "stacks/NoteStack.h"

std::optional<QUuid> StackController::memberUnderPointer(const NoteStack &, Point) const
{
    return std::nullopt;
}

std::optional<QUuid> StackController::buriedTitleBandMember(const NoteStack &, bool, Point) const
{
    return std::nullopt;
}

bool StackController::isColumnHeadMember(const QUuid &, const NoteStack &) const
{
    return false;
}

std::optional<QUuid>
StackController::firstMemberInColumn(const QList<std::pair<QUuid, Rect>> &, const NoteStack &) const
{
    return std::nullopt;
}
