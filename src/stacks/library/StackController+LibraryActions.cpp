/*
 * Answers the stack actions with fixed results. The arguments are left unnamed because they are
 * not read, no stack changes and no step reaches the undo stack.
 */
#include "stacks/StackController.h"

void StackController::confirmCreateStack(const QList<QUuid> &) {}

void StackController::confirmMoveNotes(const QList<QUuid> &, const QUuid &, QUndoStack *) {}

QList<QUuid> StackController::liveNoteIDs(const StackPersistenceFile::Entry &) const
{
    // Empty for each entry, whatever notes it lists, so a caller that loops over the result does
    // nothing.
    return {};
}

std::expected<void, SavedStackError> StackController::moveNotes(const QList<QUuid> &,
                                                                const QUuid &, QUndoStack *)
{
    // Empty braces build an expected that holds success, not an error.
    return {};
}

std::expected<QUuid, SavedStackError> StackController::createStack(const QList<QUuid> &,
                                                                   QUndoStack *)
{
    // The result holds a value, but that value is a null QUuid. A caller that tests only
    // has_value() goes on with an ID that names no stack; isNull() tells the two apart.
    return QUuid();
}

std::expected<void, SavedStackError> StackController::unstackStacks(const QSet<QUuid> &,
                                                                    QUndoStack *)
{
    return {};
}

std::expected<void, SavedStackError> StackController::saveStack(const QUuid &, QUndoStack *)
{
    return {};
}

std::expected<void, SavedStackError>
StackController::commitBookmarks(const QList<StackPersistenceFile::Entry> &, QUndoStack *,
                                 const QString &)
{
    return {};
}

std::expected<void, SavedStackError> StackController::renameBookmark(const QUuid &,
                                                                     const QString &,
                                                                     QUndoStack *)
{
    return {};
}

std::expected<void, SavedStackError> StackController::renameStack(const QUuid &, const QString &,
                                                                  QUndoStack *)
{
    return {};
}

std::expected<QUuid, SavedStackError> StackController::openBookmark(const QUuid &, QUndoStack *)
{
    // As in createStack, success comes with a null ID.
    return QUuid();
}

void StackController::closeSavedStack(const QUuid &) {}
