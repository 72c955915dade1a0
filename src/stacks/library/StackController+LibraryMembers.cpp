/*
 * Gives fixed answers for changes to a stack's members: the edits report success and leave order
 * and membership as they were, while a merge reports false.
 */
#include "stacks/StackController.h"

std::expected<void, SavedStackError> StackController::reorderStack(const QUuid &, const QUuid &,
                                                                   const std::optional<QUuid> &,
                                                                   QUndoStack *)
{
    return {};
}

std::expected<void, SavedStackError> StackController::removeFromSavedStack(const QUuid &,
                                                                           QUndoStack *)
{
    return {};
}

std::expected<void, SavedStackError> StackController::combineStacks(const QList<QUuid> &,
                                                                    const QUuid &, QUndoStack *)
{
    return {};
}

void StackController::restoreNoteToStack(
    const QUuid &, const std::optional<DeletedNoteEntry::StackMembership> &)
{}

bool StackController::mergeSavedEntries(const NoteStack &, const NoteStack &)
{
    // Unlike the edits above, this has no error to return, so false is the only sign that the
    // entries were not merged.
    return false;
}

void StackController::markBookmarkUsed(const QUuid &) {}
