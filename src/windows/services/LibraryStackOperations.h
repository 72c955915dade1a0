#pragma once

#include "model/stacks/saved/SavedStackError.h"
#include "model/stacks/saved/StackPersistenceFile.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <expected>
#include <optional>

class QUndoStack;
class SavedStackLibrary;

// What the library's Stacks pane asks of the stack controller: the catalogue it lists and the
// changes the user makes to it. A change registers one undo step on `undo` when one is given.
// Implemented by StackController (stacks/library/StackController+LibraryPane.cpp).
class LibraryStackOperations
{
public:
    using Entry = StackPersistenceFile::Entry;

    virtual ~LibraryStackOperations() = default;

    // The library stacks and saved stacks; it lives as long as the controller, which lives as
    // long as the program.
    virtual SavedStackLibrary &stackCatalog() = 0;
    // Its name, else its folder's name, else "Stack" and its ordinal.
    virtual QString catalogDisplayName(const Entry &entry) const = 0;
    // The record's notes the store has, without repeats, in the record's order.
    virtual QList<QUuid> existingStackNoteIDs(const Entry &entry) const = 0;

    // The name trimmed, 1 to 60 characters, as "Rename Stack": a library stack (and its live
    // stack) or a saved stack.
    virtual std::expected<void, SavedStackError>
    renameLibraryStack(const QUuid &stackID, const QString &name, QUndoStack *undo) = 0;
    virtual std::expected<void, SavedStackError>
    renameSavedStack(const QUuid &savedStackID, const QString &name, QUndoStack *undo) = 0;

    // One member of a stack: opened with its stack's windows around it; moved just before
    // `before` (to the back when none) as "Reorder Stack"; taken out of every library stack that
    // lists it as "Remove from Stack".
    virtual void openLibraryStackNote(const QUuid &noteID) = 0;
    virtual std::expected<void, SavedStackError>
    moveLibraryStackMember(const QUuid &stackID, const QUuid &noteID,
                           const std::optional<QUuid> &before, QUndoStack *undo) = 0;
    virtual std::expected<void, SavedStackError> removeNoteFromLibraryStacks(const QUuid &noteID,
                                                                             QUndoStack *undo) = 0;
};
