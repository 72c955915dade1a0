#pragma once

#include "model/stacks/saved/SavedStackError.h"
#include "model/stacks/saved/StackPersistenceFile.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <expected>
#include <optional>
#include <functional>

class QUndoStack;
class SavedStackLibrary;

// What the library's Stacks pane asks of the stack controller: the catalogue it lists and the
// changes the user makes to it. A change registers one undo step on `undo` when one is given.
// Implemented by the stacks' saved-stack catalogue (stacks/library/SavedStackCatalogue.h).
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

    // The stack card's menu and drops.
    // Dragged, animating, custom sorting, held back by a sheet or resizing a member: the
    // controller refuses to change it. A record with no live stack is never busy.
    virtual bool isLibraryStackBusy(const QUuid &stackID) const = 0;
    // Whether some member shows in a visible note window.
    virtual bool hasVisibleMemberWindow(const Entry &entry) const = 0;
    // Saves a copy of the library stack, or refreshes its copy, as "Save Stack".
    virtual std::expected<void, SavedStackError> saveLibraryStack(const QUuid &stackID,
                                                                  QUndoStack *undo) = 0;
    // The saved stacks become `savedStacks`, one step named `actionName`.
    virtual std::expected<void, SavedStackError> replaceSavedStacks(const QList<Entry> &savedStacks,
                                                                    QUndoStack *undo,
                                                                    const QString &actionName) = 0;
    // The sources' notes go into the target, as "Combine Stacks".
    virtual std::expected<void, SavedStackError> combineLibraryStacks(const QList<QUuid> &sourceIDs,
                                                                      const QUuid &targetID,
                                                                      QUndoStack *undo) = 0;
    // Closes the stack's windows, keeping its layout; nothing while it is busy. No undo step.
    virtual void closeLibraryStack(const QUuid &stackID) = 0;
    // The stacks go and their notes stay loose, as "Unstack Notes".
    virtual std::expected<void, SavedStackError> unstackLibraryStacks(const QSet<QUuid> &stackIDs,
                                                                      QUndoStack *undo) = 0;

    // One member of a stack: opened with its stack's windows around it; moved just before
    // `before` (to the back when none) as "Reorder Stack"; taken out of every library stack that
    // lists it as "Remove from Stack".
    virtual void openLibraryStackNote(const QUuid &noteID) = 0;
    virtual std::expected<void, SavedStackError>
    moveLibraryStackMember(const QUuid &stackID, const QUuid &noteID,
                           const std::optional<QUuid> &before, QUndoStack *undo) = 0;
    virtual std::expected<void, SavedStackError> removeNoteFromLibraryStacks(const QUuid &noteID,
                                                                             QUndoStack *undo) = 0;

    // Opening stacks and making them from picked notes.
    // How a library stack shows on the desktop now.
    enum class LiveStackLook { notLive, shown, collapsed, peekedOut };
    virtual LiveStackLook liveStackLook(const QUuid &stackID) const = 0;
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
