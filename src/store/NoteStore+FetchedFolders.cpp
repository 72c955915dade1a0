/*
 * Folder changes that arrive from the cloud are applied here to the preferences and to the notes
 * filed in those folders. Fetched folders are merged into the local list, a conflict on one folder
 * is settled by change time, and deletions made elsewhere take the folder out of both places. The
 * methods that change state hold m_suppressSyncPush for their whole scope, and since the rollback
 * restores the previous value they can call one another without lifting the suppression early.
 */
#include "store/NoteStore.h"

#include "model/note/NoteFolder.h"
#include "model/values/Identifier.h"
#include "model/values/RecordIDs.h"
#include "store/cloud/FetchedFolders.h"
#include "store/files/DatedBackups.h"

#include <QtCore/QScopedValueRollback>

namespace {

// Taken before folders that notes still use are removed by another machine.
const QString folderDeletionBackupPrefix = QStringLiteral("prefs-precloud-folderdelete");
constexpr int folderDeletionBackupsKept = 5;

} // namespace

void NoteStore::applyFetchedFolders(const QList<NoteFolder> &folders)
{
    QList<NoteFolder> incoming = folders;
    // A folder deleted here whose deletion is still pending stays deleted.
    incoming.removeIf(
        [&](const NoteFolder &folder) { return m_sync.deletedFolderIDs.contains(folder.id); });
    // Everything fetched may have been waiting for deletion here, in which case there is nothing
    // to merge.
    if (incoming.isEmpty())
        return;
    const QScopedValueRollback suppressPush(m_suppressSyncPush, true);
    QList<NoteFolder> merged = NoteFolder::sanitizedFolders(
        FetchedFolders::merged(m_preferences.folders, incoming), /*renumber=*/false);
    // An identical result ends here, so a repeated fetch writes no file and emits no signal.
    if (merged == m_preferences.folders)
        return;
    AppPreferences preferences = m_preferences;
    preferences.folders = std::move(merged);
    setPreferences(std::move(preferences));
    pruneFolderNoteOrders();
    savePreferencesNow();
    Q_EMIT foldersChanged();
}

// Returns true only when the local folder wins, and equal change times count as a win for it. When
// the server's folder is newer it is applied and the result is false, whether or not the commit
// succeeds.
bool NoteStore::resolveFolderConflict(const NoteFolder &local, const NoteFolder &server)
{
    if (local.id != server.id)
        return false;
    if (server.changeTime() <= local.changeTime())
        return true;
    const QScopedValueRollback suppressPush(m_suppressSyncPush, true);
    applyFetchedFolders({server});
    if (!commitCloudApply())
        return false;
    // The dirty mark goes only when the stored folder equals the server's exactly. If the merge or
    // the sanitizing left a difference, or the commit above failed, the folder stays marked.
    if (folderByID(server.id) == server)
        m_sync.dirtyFolderIDs.remove(server.id);
    return false;
}

void NoteStore::applyRemoteFolderDeletions(const QSet<QUuid> &folderIDs, bool initialSeedDone,
                                           const QSet<QUuid> &knownFolderIDs)
{
    if (folderIDs.isEmpty())
        return;
    const QScopedValueRollback suppressPush(m_suppressSyncPush, true);
    // Before the initial seed a deletion of a folder the cloud never held is no deletion of
    // ours: that folder is pushed again instead.
    const QSet<QUuid> applicable = initialSeedDone ? folderIDs : folderIDs & knownFolderIDs;
    // Before the seed, with deletions {A, B} and known folders {A}, A is applicable and B is left
    // over; B is pushed again only if it still exists locally. After the seed the difference is
    // empty.
    const QSet<QUuid> pushAgain = (folderIDs - applicable) & recordIDSet(m_preferences.folders);
    if (!pushAgain.isEmpty()) {
        // The pending deletion is withdrawn along with the new dirty mark, so a folder is not
        // queued for upload and deletion at once.
        setDeletedFolderIDs(m_sync.deletedFolderIDs - pushAgain);
        m_sync.dirtyFolderIDs.unite(pushAgain);
    }
    removeFoldersDeletedInCloud(applicable);
    // The call above handles only folders still in the preferences. Notes can also carry the
    // identifier of a folder that is not there, and this pass takes those out.
    removeDeletedFolderIDsFromNotes(applicable);
}

void NoteStore::removeFoldersDeletedInCloud(const QSet<QUuid> &folderIDs)
{
    const QScopedValueRollback suppressPush(m_suppressSyncPush, true);
    const QSet<QUuid> doomed = folderIDs & recordIDSet(m_preferences.folders);
    if (doomed.isEmpty())
        return;
    const bool someNoteIsFiled =
        std::any_of(m_notes.cbegin(), m_notes.cend(),
                    [&](const NoteRecord &note) { return note.folderIDs.intersects(doomed); });
    // The backup has to come before savePreferencesNow, while the preferences file still lists the
    // folders. Folders without notes are removed without one.
    if (someNoteIsFiled)
        DatedBackups::write(m_paths.preferences, m_paths.backups, folderDeletionBackupPrefix,
                            DatedBackups::stamp(now().toQDateTime()), folderDeletionBackupsKept);

    AppPreferences preferences = m_preferences;
    preferences.folders.removeIf(
        [&](const NoteFolder &folder) { return doomed.contains(folder.id); });
    preferences.folders = NoteFolder::sanitizedFolders(preferences.folders, /*renumber=*/false);
    for (const QUuid &id : doomed)
        preferences.folderNoteOrders.remove(Identifier::text(id));
    // The saved filter may name a folder that has just gone, so it is checked against the folders
    // that remain.
    preferences.lastFullPictureFolderFilter =
        preferences.lastFullPictureFolderFilter.validated(recordIDSet(preferences.folders));
    setPreferences(std::move(preferences));

    if (someNoteIsFiled)
        setNotes(FetchedFolders::notesWithoutFolders(m_notes, doomed));
    pruneFolderNoteOrders();
    savePreferencesNow();
    saveNotesNow();
    // Signals follow both saves: one folderDeleted for each removed folder, then a single
    // foldersChanged.
    for (const QUuid &id : doomed)
        Q_EMIT folderDeleted(id);
    Q_EMIT foldersChanged();
}

void NoteStore::removeDeletedFolderIDsFromNotes(const QSet<QUuid> &folderIDs)
{
    if (folderIDs.isEmpty())
        return;
    const QScopedValueRollback suppressPush(m_suppressSyncPush, true);
    QList<NoteRecord> notes = FetchedFolders::notesWithoutFolders(m_notes, folderIDs);
    if (notes == m_notes)
        return;
    setNotes(std::move(notes));
    pruneFolderNoteOrders();
    saveNotesNow();
}
