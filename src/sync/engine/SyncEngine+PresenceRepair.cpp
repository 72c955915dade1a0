/*
 * Finds items the store has but the server lacks, and marks them for upload. repairCloudPresence
 * lists the record names the store expects, asks the server for them in one request and hands the
 * answer to markMissingRecords. That method first compares record types, then sets aside notes
 * presumed deleted elsewhere, and finally passes the remaining gaps to the store in one call. The
 * notes are a snapshot taken before the request, so the comparison is made against the same list
 * that was asked for.
 */
#include "sync/SyncEngine.h"

#include "model/note/NoteFolder.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "store/NoteStore.h"
#include "sync/SyncRecordTypes.h"

#include <QtCore/QPointer>

bool SyncEngine::storeHasNoPendingChanges() const
{
    const SyncBookkeeping &sync = m_services.store->syncBookkeeping();
    return sync.dirtyNoteIDs.isEmpty() && sync.dirtyAttachmentIDs.isEmpty() &&
           sync.dirtyFolderIDs.isEmpty() && sync.deletedNoteIDs.isEmpty() &&
           sync.deletedAttachmentIDs.isEmpty() && sync.deletedFolderIDs.isEmpty();
}

// Stricter than storeHasNoPendingChanges: it also fails on dirty preferences, on a
// pending-deletion list that is unsaved or could not be saved or read, and on note baselines that
// could not be written.
bool SyncEngine::isLocallySettled() const
{
    const NoteStore &store = *m_services.store;
    return storeHasNoPendingChanges() && !store.syncBookkeeping().dirtyPreferences &&
           !store.cloudPendingDeletesNeedSave() && !store.cloudPendingDeletesSaveFailed() &&
           !store.cloudPendingDeletesReadFailed() && !m_noteBaselinePersistenceFailed;
}

void SyncEngine::repairCloudPresence(std::function<void(bool)> done)
{
    if (!m_isStarted)
        return done(false);
    // Kept for the reply: if the engine has moved on to another generation by then, the answer is
    // dropped and nothing is marked.
    const quint64 generation = m_lifecycleGeneration;
    NoteStore &store = *m_services.store;
    // What each record name should be, read before the wait.
    auto expected = std::make_shared<QHash<QString, QString>>();
    // Shared with the callback, so markMissingRecords judges the notes whose names were requested,
    // even if the store changes during the fetch.
    auto notes = std::make_shared<QList<NoteRecord>>(store.notes());
    // A set, because several notes can refer to the same file.
    QSet<QUuid> attachments;
    for (const NoteRecord &note : std::as_const(*notes)) {
        expected->insert(Identifier::text(note.id), QString::fromLatin1(SyncRecordTypes::note));
        attachments.unite(NoteStore::attachmentIDsOfNote(note));
    }
    for (const QUuid &id : std::as_const(attachments))
        expected->insert(Identifier::text(id), QString::fromLatin1(SyncRecordTypes::fileAttachment));
    for (const NoteFolder &folder : store.preferences().folders)
        expected->insert(Identifier::text(folder.id), QString::fromLatin1(SyncRecordTypes::folder));
    expected->insert(QString::fromLatin1(SyncRecordTypes::preferencesRecordName),
                     QString::fromLatin1(SyncRecordTypes::preferences));

    const QPointer<SyncEngine> self(this);
    // With fields, for the record types; without a folder, no file is downloaded.
    m_services.database->fetchRecords(
        expected->keys(), true, QString(),
        [self, generation, expected, notes,
         done = std::move(done)](const CloudResult<QHash<QString, CloudRecord>> &found) mutable {
            if (!self || !self->isLive(generation))
                return done(false);
            // A failed fetch says nothing about which records are missing, so no item is marked
            // and a retry is scheduled instead.
            if (!found) {
                qCWarning(lcSync).noquote() << QStringLiteral("Cloud presence repair paused: %1")
                                                   .arg(found.error().message);
                self->setStatus(
                    SyncStatus::error(notSyncedText()));
                self->scheduleTransientRetry(found.error());
                return done(false);
            }
            done(self->markMissingRecords(*expected, *notes, *found));
        });
}

// Returns false just for a record of an unexpected type. Missing records are the normal case here
// and still give true.
bool SyncEngine::markMissingRecords(const QHash<QString, QString> &expected,
                                    const QList<NoteRecord> &notes,
                                    const QHash<QString, CloudRecord> &found)
{
    // The whole answer is checked before anything is marked, so a single mismatch leaves the store
    // untouched. A name that was not expected yields an empty type here, which differs from a real
    // one as well.
    for (auto record = found.begin(); record != found.end(); ++record)
        if (expected.value(record.key()) != record->recordType) {
            setStatus(SyncStatus::error(tr("Some data on your sync server has an unexpected "
                                           "format. Sync was paused to protect your notes.")));
            return false;
        }
    NoteStore &store = *m_services.store;
    const QHash<QUuid, Date> &baselines = loadNoteBaselines();
    // Files only notes deleted elsewhere refer to are not uploaded again.
    QSet<QUuid> presumed;
    QSet<QUuid> held;
    // Example: note A is gone and refers to files 1 and 2, note B is held and refers to file 2.
    // Then presumed is {1, 2}, held is {2}, and the protected set is {1}: file 2 is still uploaded
    // if it is missing, because B needs it.
    for (const NoteRecord &note : notes) {
        // Absence alone is not enough. A note that is missing but changed since its baseline
        // counts as held, so the local edits are sent again.
        const bool gone = !found.contains(Identifier::text(note.id)) &&
                          isUnchangedSinceBaseline(note, baselines);
        (gone ? presumed : held).unite(NoteStore::attachmentIDsOfNote(note));
    }
    const QSet<QUuid> protectedAttachments = presumed - held;

    QSet<QUuid> missingNotes;
    QSet<QUuid> missingAttachments;
    QSet<QUuid> missingFolders;
    bool preferencesMissing = false;
    int presumedDeleted = 0;
    // Points into the caller's list, which must stay unchanged while this map is in use.
    QHash<QUuid, const NoteRecord *> noteByID;
    for (const NoteRecord &note : notes)
        noteByID.insert(note.id, &note);
    for (auto entry = expected.begin(); entry != expected.end(); ++entry) {
        if (found.contains(entry.key()))
            continue;
        const QString &type = entry.value();
        const QUuid id = QUuid::fromString(entry.key());
        if (type == QLatin1StringView(SyncRecordTypes::note)) {
            const NoteRecord *note = noteByID.value(id);
            if (note && isUnchangedSinceBaseline(*note, baselines)) {
                ++presumedDeleted;
                qCInfo(lcSync).noquote()
                    << QStringLiteral("Cloud presence repair left note %1 alone: synced before, "
                                      "unchanged since, and gone from the server (presumed "
                                      "deleted elsewhere)")
                           .arg(entry.key());
                continue;
            }
            missingNotes.insert(id);
            // A missing note brings all its files along, including files whose own records were
            // found and which the loop therefore skips, and files that are otherwise protected.
            if (note)
                missingAttachments.unite(NoteStore::attachmentIDsOfNote(*note));
        } else if (type == QLatin1StringView(SyncRecordTypes::fileAttachment)) {
            if (!protectedAttachments.contains(id))
                missingAttachments.insert(id);
        } else if (type == QLatin1StringView(SyncRecordTypes::folder)) {
            missingFolders.insert(id);
        } else {
            preferencesMissing = true;
        }
    }
    // Called once after the loop, also when the sets are empty, so the store receives the complete
    // result.
    store.markForCloudUpload(missingNotes, missingAttachments, missingFolders, preferencesMissing);
    qCInfo(lcSync).noquote()
        << QStringLiteral("Cloud presence repair confirmed %1 missing notes (%2 presumed deleted "
                          "elsewhere), %3 missing attachments, %4 missing folders, and "
                          "preferencesMissing=%5")
               .arg(missingNotes.size())
               .arg(presumedDeleted)
               .arg(missingAttachments.size())
               .arg(missingFolders.size())
               .arg(preferencesMissing ? u"true" : u"false");
    return true;
}
