#pragma once

#include "model/stacks/saved/SavedStackError.h"
#include "model/stacks/saved/StackPersistenceFile.h"

#include <QtCore/QList>
#include <QtCore/QSet>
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
};
