/*
 * Answers what the note menus ask of the saved stacks by reading the room's library afresh on each
 * call. Nothing is cached here, so observers get only a signal and must query the listings again
 * to see what changed.
 */
#include "stacks/library/SavedStackCatalogue.h"

#include "model/stacks/saved/SavedStackDisplayName.h"
#include "model/stacks/saved/SavedStackLibrary.h"
#include "stacks/StackRoom.h"
#include "stacks/library/SavedStackCataloguePeers.h"

QList<SavedStackListing> SavedStackCatalogue::savedStackListings() const
{
    const StackFolderNameLookup folderName = peers.folderNameLookup();
    QList<SavedStackListing> listings;
    for (const StackPersistenceFile::Entry &entry : room.savedStacks.entries()) {
        // The count is of stored note IDs, with no check against the store: an entry with 3 IDs
        // lists 3 even if one note is gone.
        listings.append({.id = entry.id,
                         .name = savedStackDisplayName(entry, folderName),
                         .noteCount = int(entry.orderedNoteIDs.size())});
    }
    return listings;
}

qsizetype SavedStackCatalogue::savedStackAndBookmarkCount() const
{
    return room.savedStacks.entries().size() + room.savedStacks.bookmarks().size();
}

void SavedStackCatalogue::observeSavedStacks(QObject *context, std::function<void()> changed)
{
    QObject::connect(&room.savedStacks, &SavedStackLibrary::entriesChanged, context, changed);
    QObject::connect(&room.savedStacks, &SavedStackLibrary::bookmarksChanged, context, changed);
}

void SavedStackCatalogue::observeSavedStackFocusRequest(
    QObject *context, std::function<void(const std::optional<QUuid> &)> requested)
{
    // A request made before the library window existed is what opened it.
    requested(room.savedStacks.focusRequest());
    // Destroying the context ends the connection. The lambda reads through this, so the catalogue
    // must live as long as the connection.
    QObject::connect(&room.savedStacks, &SavedStackLibrary::focusRequestChanged, context,
                     [this, requested] { requested(room.savedStacks.focusRequest()); });
}

bool SavedStackCatalogue::isNoteInSavedStack(const QUuid &noteID) const
{
    return room.savedStacks.entryContainingNote(noteID).has_value();
}
