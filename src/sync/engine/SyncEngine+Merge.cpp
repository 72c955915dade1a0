/*
 * Applies one fetched snapshot to the local store. mergeSnapshot first decodes and classifies the
 * notes without applying any, and gives up if too many conflict; then it applies folders, notes in
 * batches, deletions, preferences and attachments. The server change token is saved near the end,
 * after the store has committed, so a merge that fails earlier does not move past changes it did
 * not keep. Note baselines, the modification times last agreed with the server, are read when
 * classifying and written after each committed batch. Failing steps set the status themselves, and
 * callers just return false.
 */
#include "sync/engine/SyncEngine+PullPass.h"

#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "store/cloud/FetchedChangeServices.h"
#include "sync/FetchChangesSnapshot.h"
#include "sync/NoteCloudCodec.h"
#include "sync/SyncRecordTypes.h"

#include <algorithm>

namespace {

constexpr qsizetype firstNoteBatchSize = 8;

// Lends the store the engine's hook for moving a remotely deleted note to Recently Deleted.
// Without a hook it returns an error instead of calling an empty std::function, which would throw.
class EngineFetchedChangeServices final : public FetchedChangeServices
{
public:
    using Stage = std::function<std::expected<void, QString>(const NoteRecord &, Date)>;
    explicit EngineFetchedChangeServices(const Stage &stage) : m_stage(stage) {}
    std::expected<void, QString> stageDeletedNote(const NoteRecord &record, Date deletedAt) override
    {
        if (!m_stage)
            return std::unexpected(QStringLiteral("Recently Deleted is not available."));
        return m_stage(record, deletedAt);
    }

private:
    // A reference, not a copy: the std::function passed in must outlive this object.
    // applyFetchedDeletions meets this by using a local object on a member of m_services.
    const Stage &m_stage;
};

// Every record this pull filed that was not set aside.
QSet<QString> readRecordNames(const FetchChangesSnapshot &snapshot, const QSet<QUuid> &unreadable)
{
    QSet<QString> names;
    // Only note records are filtered, since they alone are tested for decoding in mergeSnapshot.
    // Deletions count as read too.
    for (const QUuid &id : snapshot.changedNoteRecords.keys())
        if (!unreadable.contains(id))
            names.insert(Identifier::text(id));
    for (const QSet<QUuid> *ids : {&snapshot.deletedNoteIDs, &snapshot.deletedFolderIDs,
                                   &snapshot.deletedAttachmentIDs})
        for (const QUuid &id : *ids)
            names.insert(Identifier::text(id));
    for (const QUuid &id : snapshot.changedFolders.keys())
        names.insert(Identifier::text(id));
    for (const QUuid &id : snapshot.changedAttachments.keys())
        names.insert(Identifier::text(id));
    if (snapshot.changedPreferences)
        names.insert(QString::fromLatin1(SyncRecordTypes::preferencesRecordName));
    return names;
}

} // namespace

QString SyncEngine::couldNotSaveFetchedText()
{
    return tr("Some data from your sync server couldn’t be saved on this computer. "
              "Mirvo will retry without discarding local data.");
}

// A newer payload schema gets its own message because retrying cannot help there; the user has to
// update. Other failures are described as retried.
void SyncEngine::reportUndecodableNoteRecord(const CloudRecord &record)
{
    if (NoteCloudCodec::isFromNewerPayloadSchema(record)) {
        qCCritical(lcSync).noquote()
            << QStringLiteral("Note %1 was written by a newer payload schema; update required")
                   .arg(record.recordName);
        setStatus(SyncStatus::error(
            tr("A note was saved by a newer version of Mirvo. Update Mirvo to keep syncing.")));
        return;
    }
    setStatus(SyncStatus::error(tr("Some data on your sync server couldn’t be downloaded. "
                                   "Mirvo will retry without discarding local data.")));
}

// Sets the error status itself when the record cannot be read back, so callers only need to stop.
std::optional<CloudRecord> SyncEngine::readFetchedNoteRecord(const FetchChangesSnapshot &snapshot,
                                                             const QUuid &id)
{
    std::optional<CloudRecord> record = snapshot.noteRecord(id);
    if (!record)
        setStatus(SyncStatus::error(couldNotSaveFetchedText()));
    return record;
}

// Stops at the first note whose edits cannot be committed. A missing hook counts as nothing to
// commit, and so does an empty list.
bool SyncEngine::commitPendingEditsBeforeMerge(const QList<QUuid> &noteIDs)
{
    for (const QUuid &id : noteIDs)
        if (m_services.commitPendingEdits && !m_services.commitPendingEdits(id)) {
            setStatus(SyncStatus::error(couldNotSaveFetchedText()));
            return false;
        }
    return true;
}

// False means the pull must not count as done. Batches already committed stay in the store, but
// the token is not advanced.
bool SyncEngine::mergeSnapshot(const FetchChangesSnapshot &snapshot, const Pull &pull)
{
    NoteStore &store = *m_services.store;

    // Counted before anything is applied: a storm of conflicts means one side is a wrong copy.
    int overlapping = 0;
    int conflicts = 0;
    QList<CloudDatabase::SetAsideDocument> setAside = snapshot.setAside;
    QSet<QUuid> unreadable;
    for (const QUuid &id : snapshot.changedNoteRecords.keys()) {
        const std::optional<CloudRecord> record = readFetchedNoteRecord(snapshot, id);
        if (!record)
            return false;
        const std::optional<NoteRecord> fetched = NoteCloudCodec::decodeNote(*record);
        // A record from a newer schema stops the whole merge, while one that is merely unreadable
        // is set aside below. Nothing fetched has been applied at this point, so the store holds
        // no half-merged pull.
        if (!fetched && NoteCloudCodec::isFromNewerPayloadSchema(*record)) {
            reportUndecodableNoteRecord(*record);
            return false;
        }
        if (!fetched) {
            // One note no computer can read must not hold back the others.
            unreadable.insert(id);
            setAside.append({record->recordName, record->changeTag.value_or(QString()),
                             record->recordType, FetchChangesSnapshot::titleOf(*record),
                             CloudDatabase::SetAsideDocument::Reason::unreadable});
            continue;
        }
        // Text still in an editor has to reach the store first, or the comparison below would
        // judge an outdated local copy.
        if (!commitPendingEditsBeforeMerge({id}))
            return false;
        const std::optional<NoteRecord> local = store.noteByID(id);
        // A note unknown here cannot conflict and is left out of both counts. With 50 fetched
        // notes, 20 of them present locally and 6 in conflict, the storm test gets 6 and 20, not 6
        // and 50.
        if (!local)
            continue;
        ++overlapping;
        if (store.classifyFetchedNote(store.materializedRecord(*local), *fetched,
                                      noteBaseline(id)) == FetchedNoteVerdict::conflict)
            ++conflicts;
    }
    if (isConflictStorm(conflicts, overlapping)) {
        qCCritical(lcSync).noquote()
            << QStringLiteral("Paused sync pull before conflict amplification: "
                              "prospectiveConflicts=%1 overlappingNotes=%2")
                   .arg(conflicts)
                   .arg(overlapping);
        setStatus(SyncStatus::error(
            tr("Sync found an unusually large number of conflicting notes. Sync was paused "
               "before creating copies. Your notes are unchanged.")));
        return false;
    }
    if (conflicts > 0)
        qCInfo(lcSync).noquote()
            << QStringLiteral("Sync pull will preserve %1 genuine note conflicts from %2 "
                              "overlapping notes")
                   .arg(conflicts)
                   .arg(overlapping);

    // The fetched folders join the known set here, before applyRemoteFolderDeletions is handed
    // that set further down.
    if (!snapshot.changedFolders.isEmpty()) {
        store.applyFetchedFolders(snapshot.changedFolders.values());
        loadNoteBaselines();
        for (const QUuid &id : snapshot.changedFolders.keys())
            m_knownCloudFolderIDs.insert(id);
    }
    if (!applyFetchedNoteBatches(snapshot, unreadable) || !applyFetchedDeletions(snapshot))
        return false;

    loadNoteBaselines();
    // A seed flag that was never stored is passed as false, that is, as not yet seeded.
    store.applyRemoteFolderDeletions(
        snapshot.deletedFolderIDs,
        m_services.defaults->value<bool>(didInitialSeedKey).value_or(false),
        m_knownCloudFolderIDs);
    // The baseline takes the fetched modification time, which shouldKeepLocalPreferences later
    // uses to tell whether the local settings changed since.
    if (snapshot.changedPreferences) {
        store.applyFetchedPreferences(*snapshot.changedPreferences);
        setPreferencesBaseline(snapshot.changedPreferences->preferencesModifiedAt);
    }
    // One attachment that cannot be adopted does not stop the others; the failure is remembered
    // and fails the pull after the loop.
    bool allAttachmentsStored = true;
    for (auto attachment = snapshot.changedAttachments.begin();
         attachment != snapshot.changedAttachments.end(); ++attachment)
        if (!store.adoptCloudAttachment(attachment.key(), attachment->fileExtension,
                                        attachment->stagedFile, pull.stagingFolder))
            allAttachmentsStored = false;
    for (const QUuid &id : snapshot.deletedAttachmentIDs)
        store.removeCloudDeletedAttachment(id);
    queueMissingAttachmentDownloads(
        QSet<QUuid>(snapshot.changedNoteRecords.keyBegin(), snapshot.changedNoteRecords.keyEnd()));
    persistNoteBaselines();

    // Either failure returns before the token is saved, so the next pull starts again from the old
    // token.
    if (!allAttachmentsStored || !store.commitCloudApply()) {
        setStatus(SyncStatus::error(couldNotSaveFetchedText()));
        return false;
    }
    // Notes deleted by this pull leave the roster only now that everything is stored.
    recordLiveRoster(QStringLiteral("post-fetch"));
    saveServerChangeToken(snapshot.pendingServerChangeToken);
    keepSetAsideRecords(setAside, readRecordNames(snapshot, unreadable));
    // The completed mark needs both a full replay and a final attempt of this same generation. An
    // incremental pull never sets it, which is how runRetryPass knows the replay is still owed.
    if (pull.mode == FetchMode::fullReplay &&
        m_finalConvergenceReplayAttemptedGeneration == pull.generation)
        m_finalConvergenceReplayCompletedGeneration = pull.generation;
    return true;
}

// Works through the readable notes in order of their text id, so the same snapshot is split into
// the same batches every time. Each batch is committed before its baselines move; a failure in a
// later batch leaves the earlier ones applied.
bool SyncEngine::applyFetchedNoteBatches(const FetchChangesSnapshot &snapshot,
                                         const QSet<QUuid> &unreadable)
{
    if (snapshot.changedNoteRecords.isEmpty())
        return true;
    NoteStore &store = *m_services.store;
    // Titles are taken before the first batch, because afterwards new and retitled notes could no
    // longer be recognised.
    QHash<QUuid, QString> titlesBefore;
    for (const NoteRecord &note : store.notes())
        titlesBefore.insert(note.id, note.title);
    QSet<QUuid> applied;
    QList<std::pair<QString, QUuid>> order;
    for (const QUuid &id : snapshot.changedNoteRecords.keys())
        if (!unreadable.contains(id))
            order.append({Identifier::text(id), id});
    std::sort(order.begin(), order.end());
    // Each batch rewrites the whole notes file: doubling keeps the rewrites few.
    qsizetype batchSize = firstNoteBatchSize;
    // Batches of 8, 16, 32 and so on: 100 notes take four commits, of 8, 16, 32 and 44. The start
    // moves by the old size before the size doubles; the other way round would skip notes.
    for (qsizetype start = 0; start < order.size(); start += batchSize, batchSize *= 2) {
        const qsizetype end = std::min(order.size(), start + batchSize);
        QList<NoteRecord> batch;
        batch.reserve(end - start);
        QList<QUuid> ids;
        for (qsizetype i = start; i < end; ++i) {
            // Records are read and decoded again here instead of being kept from the first check,
            // so only one batch of decoded notes is held at a time.
            const std::optional<CloudRecord> record = readFetchedNoteRecord(snapshot, order[i].second);
            if (!record)
                return false;
            std::optional<NoteRecord> note = NoteCloudCodec::decodeNote(*record);
            if (!note) {
                reportUndecodableNoteRecord(*record);
                return false;
            }
            ids.append(note->id);
            batch.append(std::move(*note));
        }
        if (!commitPendingEditsBeforeMerge(ids))
            return false;
        const QSet<QUuid> accepted = store.applyFetchedNotes(batch, loadNoteBaselines());
        if (!store.commitCloudApply()) {
            setStatus(SyncStatus::error(couldNotSaveFetchedText()));
            return false;
        }
        // Baselines move only for notes the store accepted, and only after the commit. Moved
        // earlier, they would claim agreement on a version that might not have been stored.
        for (const NoteRecord &note : std::as_const(batch))
            if (accepted.contains(note.id))
                setNoteBaseline(note.id, note.modifiedAt);
        applied.unite(accepted);
        persistNoteBaselines();
    }
    QSet<QUuid> retitled;
    QSet<QUuid> added;
    for (const QUuid &id : std::as_const(applied)) {
        // A note that did not exist before lands in both sets; one whose title went from A to B
        // only in retitled; one with the same title in neither.
        const auto before = titlesBefore.constFind(id);
        if (before == titlesBefore.cend())
            added.insert(id);
        const std::optional<NoteRecord> note = store.noteByID(id);
        if (note && (before == titlesBefore.cend() || *before != note->title))
            retitled.insert(id);
    }
    retirePristineWelcomeNotes(added);
    renumberUntitledClashes(retitled);
    return true;
}

void SyncEngine::renumberUntitledClashes(const QSet<QUuid> &retitled)
{
    NoteStore &store = *m_services.store;
    // Unlike in the merge itself, a refused commit skips just this note and neither fails the pull
    // nor sets an error.
    for (const QUuid &id : store.untitledClashesToRenumber(retitled)) {
        // A note whose editor is composing text keeps its title until another pull.
        if (m_services.commitPendingEdits && !m_services.commitPendingEdits(id))
            continue;
        store.giveNextUntitledTitle(id);
        qCInfo(lcSync).noquote()
            << QStringLiteral("Sync renumbered the clashing untitled note %1").arg(Identifier::text(id));
    }
}

// Acts only while the initial seed has not been done, and only if this pull brought in new notes.
// Imported notes are themselves exempt, so a welcome note from the server stays.
void SyncEngine::retirePristineWelcomeNotes(const QSet<QUuid> &imported)
{
    if (imported.isEmpty() || m_services.defaults->value<bool>(didInitialSeedKey).value_or(false) ||
        !m_services.mayRetireWelcomeNote)
        return;
    NoteStore &store = *m_services.store;
    QList<QUuid> retired;
    // Candidates are collected from a copy of the list and deleted in a second loop, so deleting
    // does not disturb the iteration.
    for (const NoteRecord &note : QList<NoteRecord>(store.notes()))
        if (!imported.contains(note.id) && m_services.mayRetireWelcomeNote(note.id))
            retired.append(note.id);
    if (retired.isEmpty())
        return;
    QSet<QUuid> neverUploaded;
    for (const QUuid &id : std::as_const(retired)) {
        // No baseline means the server never had the note, so its deletion is acknowledged at
        // once. If one of two retired notes has a baseline, that one's deletion is left
        // unacknowledged.
        if (!noteBaseline(id))
            neverUploaded.insert(id);
        store.deleteNote(id, false);
    }
    // A note the server never had needs no deletion there.
    store.acknowledgeCloudPush({}, neverUploaded, {}, {}, {}, {});
    forgetObservedNotes(neverUploaded);
    qCInfo(lcSync).noquote()
        << QStringLiteral("Retired %1 pristine auto-Welcome note(s) after first cloud import")
               .arg(retired.size());
}

// Pending edits are committed first so that the store weighs the deletion against the latest local
// text. One refusal leaves the deletions unapplied and fails the merge.
bool SyncEngine::applyFetchedDeletions(const FetchChangesSnapshot &snapshot)
{
    if (snapshot.deletedNoteIDs.isEmpty())
        return true;
    NoteStore &store = *m_services.store;
    if (!commitPendingEditsBeforeMerge(snapshot.deletedNoteIDs.values()))
        return false;
    EngineFetchedChangeServices services(m_services.stageDeletedNote);
    store.applyCloudDeletions(snapshot.deletedNoteIDs, loadNoteBaselines(), true, services);
    forgetObservedNotes(snapshot.deletedNoteIDs);
    persistNoteBaselines();
    // Notes still dirty after the deletions have something to send, so a push is arranged from
    // here.
    if (!store.syncBookkeeping().dirtyNoteIDs.isEmpty())
        schedulePush(m_lastLocalEditAt);
    return true;
}
