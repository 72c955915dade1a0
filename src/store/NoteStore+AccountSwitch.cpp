/*
 * Moves the pending cloud deletions from one account to another. Those owed to the previous
 * account are archived under its name, those archived for the new account become the live sets,
 * and the switch counts only once this is saved. Otherwise the name, the archive and the live sets
 * return to their former values and the caller gets false.
 */
#include "store/NoteStore.h"

#include "model/note/NoteFolder.h"

#include <QtCore/QScopedValueRollback>

bool NoteStore::switchPendingCloudWork(const QString &accountRecordName,
                                       const std::optional<QString> &fallbackPreviousName)
{
    if (accountRecordName.isEmpty() || m_savesSuspended)
        return false;
    // Sync's own bookkeeping: no user edit to push.
    const QScopedValueRollback suppressPush(m_suppressSyncPush, true);
    if (!loadPendingCloudDeletes())
        return false;

    const std::optional<QString> previousName = m_cloudPendingAccountRecordName;
    const QMap<QString, CloudDeletionIntent> previousArchive = m_archivedCloudDeletions;
    const SyncBookkeeping previous = m_sync; // its deleted sets are restored on failure

    // The recorded name comes first, then the fallback. When the owner is already the new account,
    // the sets stay and only the name is saved.
    const QString owner =
        m_cloudPendingAccountRecordName.value_or(fallbackPreviousName.value_or(QString()));
    if (owner != accountRecordName) {
        m_archivedCloudDeletions.insert(
            owner, CloudDeletionIntent{CloudPendingWork::sorted(m_sync.deletedNoteIDs),
                                       CloudPendingWork::sorted(m_sync.deletedAttachmentIDs),
                                       CloudPendingWork::sorted(m_sync.deletedFolderIDs)});
        // take also removes the entry, so these deletions are not both archived and live. An
        // account without an entry yields empty lists.
        const CloudDeletionIntent owed = m_archivedCloudDeletions.take(accountRecordName);
        const auto asSet = [](const QList<QUuid> &ids) {
            return QSet<QUuid>(ids.cbegin(), ids.cend());
        };
        // What exists here again is no longer to be deleted in the new account.
        QSet<QUuid> notes = asSet(owed.notes);
        for (const NoteRecord &note : std::as_const(m_notes))
            notes.remove(note.id);
        QSet<QUuid> folders = asSet(owed.folders);
        for (const NoteFolder &folder : std::as_const(m_preferences.folders))
            folders.remove(folder.id);
        setDeletedNoteIDs(std::move(notes));
        setDeletedFolderIDs(std::move(folders));
        setDeletedAttachmentIDs(asSet(owed.attachments) - allReferencedAttachmentIDs());
    }

    m_cloudPendingAccountRecordName = accountRecordName;
    m_cloudPendingDeletesNeedSave = true;
    savePendingCloudDeletes();
    // The flag raised above must have been cleared by the save, or this answers false.
    if (pendingCloudWorkIsSettled())
        return true;

    // Not on disk: the deletions stay with the account they were owed to.
    m_cloudPendingAccountRecordName = previousName;
    m_archivedCloudDeletions = previousArchive;
    setDeletedNoteIDs(previous.deletedNoteIDs);
    setDeletedAttachmentIDs(previous.deletedAttachmentIDs);
    setDeletedFolderIDs(previous.deletedFolderIDs);
    return false;
}
