#pragma once

#include "model/stacks/saved/SavedStackError.h"
#include "model/stacks/saved/StackPersistenceFile.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <expected>
#include <functional>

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

    // Opening stacks and making them from picked notes.
    // How a library stack shows on the desktop now.
    enum class LiveStackLook { notLive, shown, collapsed, peekedOut };
    virtual LiveStackLook liveStackLook(const QUuid &stackID) const = 0;
    // Dragged, flying, custom sorting or otherwise held: it is not to be opened now.
    virtual bool isLibraryStackBusy(const QUuid &stackID) const = 0;
    // Puts the library stack's windows on the desktop.
    virtual void openLibraryStack(const QUuid &stackID) = 0;
    // A saved stack as a library stack of its notes (moving them out of other stacks), opened;
    // the library stack's id.
    virtual std::expected<QUuid, SavedStackError>
    openSavedStackFromLibrary(const QUuid &savedStackID, QUndoStack *undo) = 0;
    // The stacks file written at once.
    virtual void persistStacksNow() = 0;
    // A new stack of the notes (repeats counted once) as "Create Stack": its id.
    virtual std::expected<QUuid, SavedStackError> createStackFromNotes(const QList<QUuid> &noteIDs,
                                                                       QUndoStack *undo) = 0;
    // The notes moved into the library stack as "Move Notes".
    virtual std::expected<void, SavedStackError>
    addNotesToStack(const QList<QUuid> &noteIDs, const QUuid &stackID, QUndoStack *undo) = 0;
    // Runs `action` once no sheet of the program is up, or at the latest after about a second;
    // it runs as long as the controller lives, whatever asked for it.
    virtual void runWhenNoSheetIsShown(std::function<void()> action) = 0;
    // "Stack could not be updated" on its own, for work that outlived the pane that began it.
    virtual void showStackUpdateError(const SavedStackError &error) = 0;
};
