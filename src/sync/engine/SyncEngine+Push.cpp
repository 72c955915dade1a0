/*
 * Carries local changes from a debounce timer to a list of records ready for the server.
 * schedulePush restarts the timer, firePendingPush waits out typing, and requestPushPass queues
 * one pass that checks account, identity and zone before runPushPass. From there a shared PushPass
 * travels through prefetch, conflict resolution and record building, collecting IDs, records and
 * the notSynced flag, until prepareAttachments takes over. Once m_isSyncing is set, an exit has to
 * go through finishPushPass, unless the engine itself is gone.
 */
#include "sync/engine/SyncEngine+PushPass.h"

#include "model/note/NoteFolder.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "store/cloud/FetchedNoteRules.h"
#include "sync/CloudDatabase.h"
#include "sync/NoteCloudCodec.h"
#include "sync/push/NoteRecordBuild.h"
#include "sync/SyncRecordTypes.h"

#include <QtCore/QPointer>

// Both limits must be met: an absolute minimum, and a quarter of the overlapping notes.
// Multiplying by four avoids integer division: with 20 overlapping notes, 5 conflicts give 20 >=
// 20 and reach the share, while 4 give 16 and do not. With no overlap the answer is false.
bool SyncEngine::isConflictStorm(int prospectiveConflicts, int overlappingNotes)
{
    return prospectiveConflicts >= conflictGateMinimum && overlappingNotes > 0 &&
           4 * prospectiveConflicts >= overlappingNotes;
}

void SyncEngine::schedulePush(Date lastLocalEditAt)
{
    if (!m_isStarted)
        return;
    // The later time wins, so a reschedule that passes an older time cannot move the last edit
    // back.
    m_lastLocalEditAt = std::max(m_lastLocalEditAt, lastLocalEditAt);
    m_pendingPush.cancel();
    m_pendingPush = m_services.scheduler->schedule(Clock::seconds(syncPushDelaySeconds), this,
                                                   [this] { firePendingPush(); });
}

// Passes the current time as the edit time, so m_lastLocalEditAt moves forward although the user
// may not have typed.
void SyncEngine::schedulePushIfPending()
{
    const Date now = m_services.scheduler->clock().now();
    if (m_isStarted && hasPendingLocalChanges(now))
        schedulePush(now);
}

void SyncEngine::firePendingPush()
{
    // The timer behind this handle has just fired, so the handle is cleared before a new one may
    // take its place.
    m_pendingPush = {};
    // While the user types, each check waits another debounce: the push goes once they stop.
    if (isEditingInProgress()) {
        m_pendingPush = m_services.scheduler->schedule(Clock::seconds(syncPushDelaySeconds), this,
                                                       [this] { firePendingPush(); });
        return;
    }
    requestPushPass();
}

// Queues at most one waiting pass per generation. A mark left by an earlier generation does not
// block, because the two numbers then differ.
void SyncEngine::requestPushPass()
{
    if (!m_isStarted || m_pushPassQueuedGeneration == m_lifecycleGeneration)
        return;
    const quint64 generation = m_lifecycleGeneration;
    m_pushPassQueuedGeneration = generation;
    enqueueSyncPass([this, generation](std::function<void()> done) {
        // Cleared when the pass starts, not when it ends, so a change made while it runs can queue
        // the next one.
        m_pushPassQueuedGeneration.reset();
        // Nothing left to send: no need to ask the server anything.
        if (!hasPendingLocalChanges(m_services.scheduler->clock().now()))
            return done();
        const QPointer<SyncEngine> self(this);
        // The three checks run strictly one after another. If one fails, the pass ends through
        // done without sending anything, and the dirty marks stay as they were.
        checkAccountStatus(generation, [self, generation, done](bool ok) mutable {
            if (!ok || !self)
                return done();
            self->verifyAccountIdentity(generation, [self, generation, done](bool ok) mutable {
                if (!ok || !self)
                    return done();
                self->ensureZone(generation, [self, generation, done](bool ok) mutable {
                    if (!ok || !self)
                        return done();
                    self->runPushPass(generation, std::move(done));
                });
            });
        });
    });
}

// Decides what this pass will send and starts the prefetch. The returns before m_isSyncing is set
// call done directly, since there is no syncing state to undo yet.
void SyncEngine::runPushPass(quint64 generation, std::function<void()> done)
{
    if (!isLive(generation))
        return done();
    if (isEditingInProgress()) {
        // Hands over the known edit time instead of the current one, so that putting the push off
        // does not itself count as an edit.
        schedulePush(m_lastLocalEditAt);
        return done();
    }
    NoteStore &store = *m_services.store;
    // Nothing goes out while the pending deletions are not safely on disk.
    store.cancelDeletionOfReferencedAttachments();
    // One attempt to save the list. The flags are then read again below, so a successful save lets
    // the pass continue, while a list that could not be read stops it.
    if (store.cloudPendingDeletesNeedSave() || store.cloudPendingDeletesSaveFailed())
        store.savePendingCloudDeletes();
    if (store.cloudPendingDeletesNeedSave() || store.cloudPendingDeletesSaveFailed() ||
        store.cloudPendingDeletesReadFailed()) {
        setStatus(SyncStatus::error(notSyncedText()));
        return done();
    }
    const SyncBookkeeping &sync = store.syncBookkeeping();
    auto pass = std::make_shared<PushPass>();
    pass->generation = generation;
    pass->done = std::move(done);
    // A copy, because sync refers to the store's live bookkeeping, which can change while the pass
    // waits for the server.
    pass->dirtyNotesAtStart = sync.dirtyNoteIDs;
    for (const QUuid &id : sync.dirtyNoteIDs)
        if (store.noteExists(id))
            pass->noteIDs.insert(id);
    for (const QUuid &id : sync.dirtyFolderIDs)
        if (store.folderByID(id))
            pass->folderIDs.insert(id);
    // Retry times of attachments that are no longer dirty are dropped, so the map holds just those
    // still waiting to be sent.
    m_attachmentRetryAfter.removeIf(
        [&](const auto &retry) { return !sync.dirtyAttachmentIDs.contains(retry.key()); });
    const Date now = m_services.scheduler->clock().now();
    for (const QUuid &id : sync.dirtyAttachmentIDs)
        if (isAttachmentDue(id, now))
            pass->attachmentIDs.insert(id);
    // Waiting for its retry: the pass cannot end as fully synced.
    pass->notSynced = pass->attachmentIDs.size() != sync.dirtyAttachmentIDs.size();
    // An ID that is both deleted and dirty is not deleted on the server: with deleted {A, B} and
    // dirty {B}, just A goes out as a deletion. Folders get no such subtraction.
    pass->deletedNoteIDs = sync.deletedNoteIDs - sync.dirtyNoteIDs;
    pass->deletedAttachmentIDs = sync.deletedAttachmentIDs - sync.dirtyAttachmentIDs;
    pass->deletedFolderIDs = sync.deletedFolderIDs;
    qCInfo(lcSync).noquote()
        << QStringLiteral("Sync push prepared notes=%1 attachments=%2 folders=%3 noteDeletes=%4 "
                          "attachmentDeletes=%5 folderDeletes=%6")
               .arg(pass->noteIDs.size())
               .arg(pass->attachmentIDs.size())
               .arg(pass->folderIDs.size())
               .arg(pass->deletedNoteIDs.size())
               .arg(pass->deletedAttachmentIDs.size())
               .arg(pass->deletedFolderIDs.size());
    if (pass->noteIDs.isEmpty() && pass->folderIDs.isEmpty() && pass->attachmentIDs.isEmpty() &&
        pass->deletedNoteIDs.isEmpty() && pass->deletedAttachmentIDs.isEmpty() &&
        pass->deletedFolderIDs.isEmpty()) {
        // Only attachments that wait for their retry: the timer brings them back.
        if (pass->notSynced) {
            scheduleAttachmentRetry();
            setStatus(SyncStatus::error(notSyncedText()));
        }
        // Dirty marks of notes gone meanwhile are settled by the deletion they went with.
        return pass->done();
    }
    // Asked before the status changes, so a refusal can end the pass with a plain done.
    if (!checkRoster(QStringLiteral("pre-push")))
        return pass->done();
    // Has to be read before the next status replaces it.
    pass->previousStatus = m_status;
    m_isSyncing = true;
    setStatus(SyncStatus::syncing());

    // Asks for notes and folders here. Attachment records are fetched later, in stageAttachments,
    // once it is known which files could be staged.
    QStringList names;
    for (const QUuid &id : std::as_const(pass->noteIDs))
        names.append(Identifier::text(id));
    for (const QUuid &id : std::as_const(pass->folderIDs))
        names.append(Identifier::text(id));
    pass->stagingFolder = makePushStagingDirectory();
    const QPointer<SyncEngine> self(this);
    m_services.database->fetchRecords(
        names, true, pass->stagingFolder, [self, pass](const CloudResult<QHash<QString, CloudRecord>> &existing) {
            if (!self)
                return pass->done();
            if (!existing) {
                qCWarning(lcSync).noquote()
                    << QStringLiteral("Could not safely prefetch note records before push: %1")
                           .arg(existing.error().message);
                pass->notSynced = true;
                pass->retryError = existing.error();
                return self->finishPushPass(pass);
            }
            self->resolvePrefetch(pass, *existing);
        });
}

// Settles each dirty note that the server also holds. A first loop counts conflicts without
// touching the store, the storm gate may then stop the pass, and a second loop applies the
// outcome. Notes absent from the answer stay in noteIDs and go out as they are.
void SyncEngine::resolvePrefetch(const std::shared_ptr<PushPass> &pass,
                                 const QHash<QString, CloudRecord> &existing)
{
    if (!isLive(pass->generation))
        return finishPushPass(pass);
    // The user may have begun typing during the prefetch, so this is asked again before any note
    // is changed.
    if (isEditingInProgress()) {
        schedulePush(m_lastLocalEditAt);
        return finishPushPass(pass);
    }
    pass->existing = existing;
    NoteStore &store = *m_services.store;
    const NoteCrypto &crypto = *store.crypto();

    // What the server holds of each dirty note, read once for the gate and the resolution.
    struct Overlap
    {
        QUuid id;
        std::optional<NoteRecord> cloud; // nothing: unreadable or not a note
    };
    QList<Overlap> overlaps;
    int conflicts = 0;
    for (auto found = existing.begin(); found != existing.end(); ++found) {
        const QUuid id = QUuid::fromString(found.key());
        // Folder records arrive in the same answer and are filtered out here. They remain in
        // pass->existing, where rebaseRecordsOntoExisting looks them up.
        if (id.isNull() || !pass->dirtyNotesAtStart.contains(id) || !pass->noteIDs.contains(id))
            continue;
        const std::optional<NoteRecord> local = store.noteByID(id);
        if (!local)
            continue;
        Overlap overlap{id, std::nullopt};
        if (found->recordType == QLatin1StringView(SyncRecordTypes::note))
            overlap.cloud = NoteCloudCodec::decodeNote(*found);
        if (overlap.cloud && store.classifyFetchedNote(store.materializedRecord(*local), *overlap.cloud,
                                                       noteBaseline(id)) == FetchedNoteVerdict::conflict)
            ++conflicts;
        overlaps.append(std::move(overlap));
    }
    // Counts just the readable cloud notes: 8 overlaps of which 2 cannot be decoded give 6, and
    // the storm share is measured against those 6.
    const int overlapping = int(std::count_if(overlaps.cbegin(), overlaps.cend(),
                                              [](const Overlap &o) { return o.cloud.has_value(); }));
    if (isConflictStorm(conflicts, overlapping)) {
        qCCritical(lcSync).noquote()
            << QStringLiteral("Paused push before conflict amplification: "
                              "prospectiveConflicts=%1 overlappingNotes=%2")
                   .arg(conflicts)
                   .arg(overlapping);
        pass->notSynced = true;
        setStatus(SyncStatus::error(
            tr("Sync found an unusually large number of conflicting notes. Sync was paused "
               "before creating copies. Your notes are unchanged.")));
        return finishPushPass(pass);
    }
    if (conflicts > 0)
        qCInfo(lcSync).noquote()
            << QStringLiteral("Push will preserve %1 genuine note conflicts from %2 overlapping notes")
                   .arg(conflicts)
                   .arg(overlapping);

    bool baselinesChanged = false;
    for (const Overlap &overlap : std::as_const(overlaps)) {
        // An open editor writes what the user typed first; one that cannot holds the note back.
        if (m_services.commitPendingEdits && !m_services.commitPendingEdits(overlap.id)) {
            pass->noteIDs.remove(overlap.id);
            pass->notSynced = true;
            continue;
        }
        if (!overlap.cloud) {
            // Never overwrite what this version cannot read: the note stays dirty.
            qCWarning(lcSync).noquote()
                << QStringLiteral("Refusing to overwrite unreadable or unexpected cloud note %1")
                       .arg(Identifier::text(overlap.id));
            pass->noteIDs.remove(overlap.id);
            pass->notSynced = true;
            continue;
        }
        // Read and classified afresh, because committing the editor's text just above may have
        // changed the note since the gate looked at it.
        const std::optional<NoteRecord> stored = store.noteByID(overlap.id);
        if (!stored) {
            pass->noteIDs.remove(overlap.id);
            pass->notSynced = true;
            continue;
        }
        const NoteRecord local = store.materializedRecord(*stored);
        const FetchedNoteVerdict verdict =
            store.classifyFetchedNote(local, *overlap.cloud, noteBaseline(overlap.id));
        // The locked-note rules and an emptied body keep the local version: it goes out.
        const bool adopt = verdict == FetchedNoteVerdict::conflict ||
                           verdict == FetchedNoteVerdict::takeRemote ||
                           (verdict == FetchedNoteVerdict::keepLocal &&
                            FetchedNoteRules::hasSameSyncedContent(local, *overlap.cloud, crypto));
        // Not adopted: the note stays in noteIDs, and its local version is sent over the server's
        // record.
        if (!adopt)
            continue;
        // From here on the cloud version is taken into the store, so this pass must not send the
        // local one, whatever the outcome below.
        pass->noteIDs.remove(overlap.id);
        const QSet<QUuid> settled = store.applyFetchedNotes({*overlap.cloud}, loadNoteBaselines());
        // Checked before the baseline moves and the push is acknowledged: if the commit fails,
        // neither may claim that this cloud version has arrived.
        if (!store.commitCloudApply()) {
            pass->notSynced = true;
            return finishPushPass(pass);
        }
        const std::optional<NoteRecord> current = store.noteByID(overlap.id);
        // Settled in one of two ways: applying the cloud note reported it, or the note now has the
        // same synced content as the server. Otherwise the baseline stays where it is and the pass
        // ends as not fully synced.
        if (settled.contains(overlap.id) ||
            (current && FetchedNoteRules::hasSameSyncedContent(store.materializedRecord(*current),
                                                               *overlap.cloud, crypto))) {
            setNoteBaseline(overlap.id, overlap.cloud->modifiedAt);
            store.acknowledgeCloudPush({overlap.id}, {}, {}, {}, {}, {});
            baselinesChanged = true;
        } else {
            pass->notSynced = true;
        }
    }
    if (baselinesChanged) {
        // Written once after the loop rather than for each note.
        persistNoteBaselines();
        // Conflict copies made here go out with a later push.
        if (hasPendingLocalChanges(m_services.scheduler->clock().now()))
            schedulePush(m_lastLocalEditAt);
    }
    // Reached even if no note is left to send, since folders, attachments and deletions may still
    // be waiting in the pass.
    buildPushRecords(pass);
}

// Builds the note records away from the main thread and continues in the callback, where folder
// records are added. The liveness check is needed there because the engine may have been stopped
// during the build.
void SyncEngine::buildPushRecords(const std::shared_ptr<PushPass> &pass)
{
    NoteStore &store = *m_services.store;
    QList<NoteRecord> notes;
    for (const QUuid &id : std::as_const(pass->noteIDs))
        if (const std::optional<NoteRecord> note = store.noteByID(id))
            notes.append(store.materializedRecord(*note));
    // Copied before the list is moved into the build, so that pushedNotes holds the very version
    // each record was made from, even if the user edits the note meanwhile.
    QHash<QUuid, NoteRecord> byID;
    for (const NoteRecord &note : std::as_const(notes))
        byID.insert(note.id, note);
    m_recordBuild = QFuture<void>(NoteRecordBuild::buildOffMain(
        std::move(notes), *store.crypto(), pass->stagingFolder, this,
        [this, pass, byID = std::move(byID)](const QList<NoteRecordBuild::Built> &built) {
            if (!isLive(pass->generation))
                return finishPushPass(pass);
            for (const NoteRecordBuild::Built &note : built) {
                // One note that cannot be built does not hold back the others. It is left out of
                // pushedNotes and records, and the pass is flagged.
                if (!note.record) {
                    qCWarning(lcSync).noquote()
                        << QStringLiteral("Could not build the record of note %1: %2")
                               .arg(Identifier::text(note.noteID), note.error);
                    pass->notSynced = true;
                    continue;
                }
                pass->pushedNotes.insert(note.noteID, byID.value(note.noteID));
                pass->records.append(*note.record);
            }
            // Folders are read from the store after the build, so one deleted in the meantime is
            // left out. The copy in pushedFolders is what rebaseRecordsOntoExisting later weighs
            // against the server's folder.
            for (const QUuid &id : std::as_const(pass->folderIDs)) {
                if (const std::optional<NoteFolder> folder = m_services.store->folderByID(id)) {
                    pass->pushedFolders.insert(id, *folder);
                    pass->records.append(NoteCloudCodec::encodeFolder(*folder));
                }
            }
            prepareAttachments(pass);
        }));
}
