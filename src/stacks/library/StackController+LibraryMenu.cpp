/*
 * Lists and counts the controller's saved stacks and passes on their change signals. Each query
 * reads savedStacks at the time of the call.
 */
#include "stacks/StackController.h"

#include "model/stacks/saved/SavedStackDisplayName.h"

QList<SavedStackListing> StackController::savedStackListings() const
{
    // Fetched once, so all names in one listing come from the same lookup.
    const StackFolderNameLookup folderName = folderNameLookup();
    QList<SavedStackListing> listings;
    for (const StackPersistenceFile::Entry &entry : savedStacks.entries()) {
        listings.append({.id = entry.id,
                         .name = savedStackDisplayName(entry, folderName),
                         .noteCount = int(entry.orderedNoteIDs.size())});
    }
    return listings;
}

qsizetype StackController::savedStackAndBookmarkCount() const
{
    // A plain sum with no matching between the lists: 3 entries and 2 bookmarks give 5.
    return savedStacks.entries().size() + savedStacks.bookmarks().size();
}

void StackController::observeSavedStacks(QObject *context, std::function<void()> changed)
{
    // Both signals run the same callback, which cannot tell which list changed.
    QObject::connect(&savedStacks, &SavedStackLibrary::entriesChanged, context, changed);
    QObject::connect(&savedStacks, &SavedStackLibrary::bookmarksChanged, context, changed);
}

void StackController::observeSavedStackFocusRequest(
    QObject *context, std::function<void(const std::optional<QUuid> &)> requested)
{
    // A request made before the library window existed is what opened it.
    requested(savedStacks.focusRequest());
    // The signal's own arguments are not used; the request is read again when it fires, and may be
    // empty.
    QObject::connect(&savedStacks, &SavedStackLibrary::focusRequestChanged, context,
                     [this, requested] { requested(savedStacks.focusRequest()); });
}

bool StackController::isNoteInSavedStack(const QUuid &noteID) const
{
    return savedStacks.entryContainingNote(noteID).has_value();
}
