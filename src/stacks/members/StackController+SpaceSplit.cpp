/*
 * Answers each question about members split across desktops with a plain no or an empty set, so
 * that callers such as releaseMemberLeftBehind go on as if no split existed.
 */
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

// Skeleton: members split across desktops come next.
bool StackController::orderingSuppressedFor(const QUuid &, const NoteStack &) const
{
    return false;
}
bool StackController::detachMemberMovedToOtherSpace(const QUuid &, NoteStack &)
{
    return false;
}
bool StackController::detachMembersSplitAcrossSpaces(NoteStack &, const QSet<QUuid> &)
{
    return false;
}
QSet<QUuid> StackController::membersLeavingSplitPile(const QSet<QUuid> &, const QSet<QUuid> &,
                                                     const QSet<QUuid> &)
{
    return {};
}
