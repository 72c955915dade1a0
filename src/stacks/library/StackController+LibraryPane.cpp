/*
 * Gives library callers a set of entry points on the controller, each a thin pass to an operation
 * of the same class or to a helper. Edits that can be refused return std::expected, so a caller
 * must look at the SavedStackError. The undo stack is taken from the caller and handed on
 * unchanged. Nothing here keeps state or checks its arguments, and what the forwarded call returns
 * comes back as it is.
 */
#include "stacks/StackController.h"

#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

QString StackController::catalogDisplayName(const StackPersistenceFile::Entry &entry) const
{
    return savedStackDisplayName(entry, folderNameLookup());
}

QList<QUuid> StackController::existingStackNoteIDs(const StackPersistenceFile::Entry &entry) const
{
    return liveNoteIDs(entry);
}

std::expected<void, SavedStackError>
StackController::renameLibraryStack(const QUuid &stackID, const QString &name, QUndoStack *undo)
{
    return renameStack(stackID, name, undo);
}

// Goes through the bookmark rename, while renameLibraryStack goes through the stack rename, so the
// ID has to be that of a saved stack.
std::expected<void, SavedStackError>
StackController::renameSavedStack(const QUuid &savedStackID, const QString &name, QUndoStack *undo)
{
    return renameBookmark(savedStackID, name, undo);
}

bool StackController::isLibraryStackBusy(const QUuid &stackID) const
{
    return isStackBusy(stackID);
}

// Stops at the first member whose window is visible. An entry with no note IDs gives false, as
// any_of does for an empty range.
bool StackController::hasVisibleMemberWindow(const StackPersistenceFile::Entry &entry) const
{
    return std::ranges::any_of(entry.orderedNoteIDs,
                               [this](const QUuid &id) { return windows.isNoteWindowVisible(id); });
}

std::expected<void, SavedStackError> StackController::saveLibraryStack(const QUuid &stackID,
                                                                       QUndoStack *undo)
{
    return saveStack(stackID, undo);
}

std::expected<void, SavedStackError>
StackController::replaceSavedStacks(const QList<StackPersistenceFile::Entry> &savedStacks,
                                    QUndoStack *undo, const QString &actionName)
{
    return commitBookmarks(savedStacks, undo, actionName);
}

std::expected<void, SavedStackError>
StackController::combineLibraryStacks(const QList<QUuid> &sourceIDs, const QUuid &targetID,
                                      QUndoStack *undo)
{
    return combineStacks(sourceIDs, targetID, undo);
}

void StackController::closeLibraryStack(const QUuid &stackID)
{
    closeSavedStack(stackID);
}

std::expected<void, SavedStackError>
StackController::unstackLibraryStacks(const QSet<QUuid> &stackIDs, QUndoStack *undo)
{
    return unstackStacks(stackIDs, undo);
}

void StackController::openLibraryStackNote(const QUuid &noteID)
{
    openLibraryNote(noteID);
}

// An empty before is passed on as it is; no position is filled in here.
std::expected<void, SavedStackError>
StackController::moveLibraryStackMember(const QUuid &stackID, const QUuid &noteID,
                                        const std::optional<QUuid> &before, QUndoStack *undo)
{
    return reorderStack(stackID, noteID, before, undo);
}

std::expected<void, SavedStackError>
StackController::removeNoteFromLibraryStacks(const QUuid &noteID, QUndoStack *undo)
{
    return removeFromSavedStack(noteID, undo);
}
