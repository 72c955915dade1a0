/*
 * Local folder edits are made on a copy of the preferences or of one folder, then stored, marked
 * for sync and announced. Edits to a single folder go through editedFolder and commitFolder, while
 * moving and deleting can renumber other folders and mark those dirty as well. Deleting also takes
 * the folder out of the notes, and merging refiles the notes first and then relies on deletion for
 * the rest. An edit without effect stops before anything is stored or marked.
 */
#include "store/NoteStore.h"

#include "model/note/NoteFolder.h"
#include "model/values/Identifier.h"
#include "model/values/RecordIDs.h"
#include "store/FolderEdits.h"
#include "store/FolderMembership.h"

namespace {

// The pointer leads into the given list, so it is valid only until that list is changed. The
// mutable iterators detach a shared QList, so writing through it into a copy of the preferences
// does not alter m_preferences.
NoteFolder *findFolder(QList<NoteFolder> &folders, const QUuid &id)
{
    const auto found = std::find_if(folders.begin(), folders.end(),
                                    [&](const NoteFolder &folder) { return folder.id == id; });
    return found == folders.end() ? nullptr : &*found;
}

} // namespace

std::optional<NoteFolder> NoteStore::folderByID(const QUuid &id) const
{
    for (const NoteFolder &folder : m_preferences.folders) {
        if (folder.id == id)
            return folder;
    }
    return std::nullopt;
}

void NoteStore::foldersDidChange()
{
    scheduleNotesSave();
    updateSuddenTermination();
    Q_EMIT foldersChanged();
}

// Replaces the folder with the same identifier, or appends it when there is none, so creating and
// editing share one path.
void NoteStore::commitFolder(const NoteFolder &folder)
{
    AppPreferences preferences = m_preferences;
    if (NoteFolder *stored = findFolder(preferences.folders, folder.id))
        *stored = folder;
    else
        preferences.folders.append(folder);
    setPreferences(std::move(preferences));
    m_sync.dirtyFolderIDs.insert(folder.id);
    foldersDidChange();
}

NoteFolder NoteStore::createFolder(const QString &name, const std::optional<QString> &colorHex)
{
    const NoteFolder folder =
        FolderEdits::newFolder(m_preferences, name, colorHex, Identifier::make(), now());
    commitFolder(folder);
    return folder;
}

namespace {

// Runs a single-folder edit on a copy of the stored folder; nothing when it has no effect.
template<class Edit>
std::optional<NoteFolder> editedFolder(const std::optional<NoteFolder> &stored, Edit &&edit)
{
    if (!stored)
        return std::nullopt;
    NoteFolder folder = *stored;
    // The edit's result decides whether anything is committed: false means the folder is neither
    // stored nor marked for sync.
    if (!edit(folder))
        return std::nullopt;
    return folder;
}

} // namespace

void NoteStore::renameFolder(const QUuid &id, const QString &name)
{
    const Date stamp = now();
    if (auto folder = editedFolder(
            folderByID(id), [&](NoteFolder &f) { return FolderEdits::rename(f, name, stamp); }))
        commitFolder(*folder);
}

void NoteStore::setFolderColor(const QUuid &id, const std::optional<QString> &colorHex)
{
    const Date stamp = now();
    if (auto folder = editedFolder(folderByID(id), [&](NoteFolder &f) {
            return FolderEdits::setColor(f, colorHex, stamp);
        }))
        commitFolder(*folder);
}

void NoteStore::setFolderGlyphEmoji(const QUuid &id, const std::optional<QString> &glyph)
{
    const Date stamp = now();
    if (auto folder = editedFolder(
            folderByID(id), [&](NoteFolder &f) { return FolderEdits::setGlyph(f, glyph, stamp); }))
        commitFolder(*folder);
}

void NoteStore::setFolderPinned(const QUuid &id, bool pinned)
{
    const Date stamp = now();
    if (auto folder = editedFolder(folderByID(id), [&](NoteFolder &f) {
            return FolderEdits::setPinned(f, pinned, stamp);
        }))
        commitFolder(*folder);
}

void NoteStore::moveFolder(const QUuid &id, const std::optional<QUuid> &beforeID)
{
    AppPreferences preferences = m_preferences;
    // The move works on the copied list and returns the identifiers it renumbered. Without a
    // result the copy is dropped and nothing is marked.
    const std::optional<QList<QUuid>> renumbered =
        FolderEdits::move(preferences.folders, id, beforeID, now());
    if (!renumbered)
        return;
    for (const QUuid &folderID : *renumbered)
        m_sync.dirtyFolderIDs.insert(folderID);
    setPreferences(std::move(preferences));
    foldersDidChange();
}

// The identifier is taken by value, so it stays usable even if the caller passed one held in the
// folder list that is replaced below.
void NoteStore::deleteFolder(QUuid id)
{
    AppPreferences preferences = m_preferences;
    const std::optional<QList<QUuid>> renumbered =
        FolderEdits::removeFolder(preferences, id, now());
    if (!renumbered)
        return;
    for (const QUuid &folderID : *renumbered)
        m_sync.dirtyFolderIDs.insert(folderID);
    setPreferences(std::move(preferences));
    // A folder waits either for upload or for deletion, not both: its dirty mark is cleared before
    // it joins the deleted set.
    m_sync.dirtyFolderIDs.remove(id);
    setDeletedFolderIDs(m_sync.deletedFolderIDs + QSet<QUuid>{id});

    QList<NoteRecord> notes = m_notes;
    const QSet<QUuid> changed =
        FolderMembership::refile(notes, recordIDs(m_notes), now(),
                                 [&](QSet<QUuid> &folderIDs) { return folderIDs.remove(id); });
    // With no filed notes, commitChangedNotes returns early without pruning or scheduling a save,
    // so both are done here for the folder change itself.
    if (commitChangedNotes(std::move(notes), changed).isEmpty()) {
        // The folder's saved order went with it all the same.
        pruneFolderNoteOrders();
        scheduleNotesSave();
        updateSuddenTermination();
    }
    Q_EMIT folderDeleted(id);
    Q_EMIT foldersChanged();
}

// Returns the notes that were in the source folder. Merging a folder into itself, or with either
// one unknown, does nothing; the first case would otherwise end in deleting the folder.
QSet<QUuid> NoteStore::mergeFolder(QUuid sourceID, QUuid destinationID)
{
    if (sourceID == destinationID || !folderByID(sourceID) || !folderByID(destinationID))
        return {};
    AppPreferences preferences = m_preferences;
    if (FolderEdits::mergeFolderPreferences(preferences, sourceID, destinationID))
        setPreferences(std::move(preferences));

    QList<NoteRecord> notes = m_notes;
    const QSet<QUuid> moved =
        FolderMembership::refile(notes, recordIDs(m_notes), now(), [&](QSet<QUuid> &folderIDs) {
            // Merging S into D turns {S} into {D} and {S, D} into {D}. A note in {D} alone is left
            // as it is and not counted as moved.
            if (!folderIDs.remove(sourceID))
                return false;
            folderIDs.insert(destinationID);
            return true;
        });
    commitChangedNotes(std::move(notes), moved);
    // Deletion must come last. It strips the source from every note, so running it first would
    // lose the record of which notes belong in the destination.
    deleteFolder(sourceID);
    return moved;
}
