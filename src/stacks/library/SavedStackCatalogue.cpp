/*
 * Joins the Stacks pane's interface to the catalogue's own routines. Edits pass straight to the
 * routine that computes and commits them, with the caller's undo stack and the result handed
 * through unchanged. Questions about open stacks and windows go to the registry and the window
 * services instead. Two kinds of ID run through here, library stacks and saved copies, and each
 * method takes just one of them.
 */
#include "stacks/library/SavedStackCatalogue.h"

#include "model/stacks/saved/SavedStackLibrary.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/library/SavedStackCataloguePeers.h"
#include "stacks/opening/SavedStackOpening.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

// Both arguments are kept as references, so the room and the peers must outlive the catalogue.
SavedStackCatalogue::SavedStackCatalogue(const StackRoom &room, SavedStackCataloguePeers &peers)
    : room(room), peers(peers)
{}

SavedStackCatalogue::~SavedStackCatalogue() = default;

SavedStackLibrary &SavedStackCatalogue::stackCatalog()
{
    // Hands out the room's own library rather than a copy, so what a caller changes through it is
    // seen by everything else that reads the room.
    return room.savedStacks;
}

void SavedStackCatalogue::persistStacksNow()
{
    room.registry.persistStacksNow();
}

QString SavedStackCatalogue::catalogDisplayName(const StackPersistenceFile::Entry &entry) const
{
    // Uses the same naming routine as savedStackListings, so the pane and the menus show one name
    // for an entry.
    return savedStackDisplayName(entry, peers.folderNameLookup());
}

QList<QUuid>
SavedStackCatalogue::existingStackNoteIDs(const StackPersistenceFile::Entry &entry) const
{
    return liveNoteIDs(entry);
}

std::expected<void, SavedStackError>
SavedStackCatalogue::renameLibraryStack(const QUuid &stackID, const QString &name, QUndoStack *undo)
{
    return renameStack(stackID, name, undo);
}

std::expected<void, SavedStackError>
SavedStackCatalogue::renameSavedStack(const QUuid &savedStackID, const QString &name,
                                      QUndoStack *undo)
{
    // Renames the saved copy; the ID of a library stack belongs in renameLibraryStack.
    return renameBookmark(savedStackID, name, undo);
}

bool SavedStackCatalogue::isLibraryStackBusy(const QUuid &stackID) const
{
    return room.registry.savedStackOpening().isStackBusy(stackID);
}

bool SavedStackCatalogue::hasVisibleMemberWindow(const StackPersistenceFile::Entry &entry) const
{
    // Stops at the first visible note, and an entry without notes gives false.
    return std::ranges::any_of(entry.orderedNoteIDs, [this](const QUuid &id) {
        return room.windows.isNoteWindowVisible(id);
    });
}

std::expected<void, SavedStackError> SavedStackCatalogue::saveLibraryStack(const QUuid &stackID,
                                                                           QUndoStack *undo)
{
    return saveStack(stackID, undo);
}

std::expected<void, SavedStackError>
SavedStackCatalogue::replaceSavedStacks(const QList<StackPersistenceFile::Entry> &savedStacks,
                                        QUndoStack *undo, const QString &actionName)
{
    // The list is the whole new set of saved copies, not an addition: to drop one of three, pass
    // the other two.
    return commitBookmarks(savedStacks, undo, actionName);
}

std::expected<void, SavedStackError>
SavedStackCatalogue::combineLibraryStacks(const QList<QUuid> &sourceIDs, const QUuid &targetID,
                                          QUndoStack *undo)
{
    return combineStacks(sourceIDs, targetID, undo);
}

void SavedStackCatalogue::closeLibraryStack(const QUuid &stackID)
{
    closeSavedStack(stackID);
}

std::expected<void, SavedStackError>
SavedStackCatalogue::unstackLibraryStacks(const QSet<QUuid> &stackIDs, QUndoStack *undo)
{
    return unstackStacks(stackIDs, undo);
}

void SavedStackCatalogue::openLibraryStackNote(const QUuid &noteID)
{
    room.registry.savedStackOpening().openLibraryNote(noteID);
}

std::expected<void, SavedStackError>
SavedStackCatalogue::moveLibraryStackMember(const QUuid &stackID, const QUuid &noteID,
                                            const std::optional<QUuid> &before, QUndoStack *undo)
{
    // An empty before is passed on as it is, so reorderStack alone decides what it means.
    return reorderStack(stackID, noteID, before, undo);
}

std::expected<void, SavedStackError>
SavedStackCatalogue::removeNoteFromLibraryStacks(const QUuid &noteID, QUndoStack *undo)
{
    return removeFromSavedStack(noteID, undo);
}
