/*
 * Sends a prepared push pass and settles its results. Saves go first, slice by slice, then deletes
 * in chunks, each reply starting the next request; a save request that fails for a reason other
 * than size ends the sending and skips the deletes. Confirmed record names gather in the shared
 * PushPass and are matched with the store in applyPushResults, before finishPushPass cleans up,
 * sets the status and calls done. The steps check the generation, so a pass that outlives its
 * session sends nothing more and leaves the store alone.
 */
#include "sync/SyncEngine+PushPass.h"

#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "store/cloud/FetchedNoteRules.h"
#include "sync/CloudDatabase.h"
#include "sync/SyncRecordTypes.h"

#include <QtCore/QPointer>

void SyncEngine::saveNextSlice(const std::shared_ptr<PushPass> &pass)
{
    if (!isLive(pass->generation))
        return finishPushPass(pass);
    // All saves are through, so the deletes are laid out now: one map from record name to type,
    // cut into chunks of at most deleteChunkSize.
    if (pass->slices.isEmpty()) {
        QHash<QString, QString> types;
        for (const QUuid &id : std::as_const(pass->deletedNoteIDs))
            types.insert(Identifier::text(id), QString::fromLatin1(SyncRecordTypes::note));
        for (const QUuid &id : std::as_const(pass->deletedAttachmentIDs))
            types.insert(Identifier::text(id), QString::fromLatin1(SyncRecordTypes::fileAttachment));
        for (const QUuid &id : std::as_const(pass->deletedFolderIDs))
            types.insert(Identifier::text(id), QString::fromLatin1(SyncRecordTypes::folder));
        QHash<QString, QString> chunk;
        for (auto type = types.begin(); type != types.end(); ++type) {
            chunk.insert(type.key(), type.value());
            // The exchange hands over the full chunk and leaves an empty one to fill; the
            // remainder is appended after the loop.
            if (chunk.size() == deleteChunkSize)
                pass->deleteChunks.append(std::exchange(chunk, {}));
        }
        if (!chunk.isEmpty())
            pass->deleteChunks.append(chunk);
        return deleteNextChunk(pass);
    }
    const QList<CloudRecord> slice = pass->slices.takeFirst();
    const QPointer<SyncEngine> self(this);
    m_services.database->saveRecords(
        slice, [self, pass, slice](const CloudResult<CloudDatabase::SaveOutcome> &outcome) {
            // Without the engine there is no state left to settle, but whoever waits for the pass
            // must still hear that it ended.
            if (!self)
                return pass->done();
            if (!outcome) {
                // Too large for one request: the halves go in its place, a lone record fails.
                if (outcome.error().code == CloudError::Code::limitExceeded && slice.size() > 1) {
                    // The second half is prepended first so that the first half ends up in front
                    // and the order holds: 5 records become 2 and 3, and if the 3 are still too
                    // many, 1 and 2. Each split is smaller, so this ends at single records at the
                    // latest.
                    const qsizetype half = slice.size() / 2;
                    pass->slices.prepend(slice.mid(half));
                    pass->slices.prepend(slice.first(half));
                    return self->saveNextSlice(pass);
                }
                qCWarning(lcSync).noquote()
                    << QStringLiteral("Push slice failed: %1").arg(outcome.error().message);
                pass->notSynced = true;
                pass->retryError = outcome.error();
                if (outcome.error().code == CloudError::Code::limitExceeded)
                    return self->saveNextSlice(pass); // only this record stays behind
                // The remaining slices are given up, but what earlier slices saved is still
                // acknowledged, so those records needn't go out again.
                pass->slices.clear();
                return self->finishAfterFailedSave(pass);
            }
            for (auto saved = outcome->savedChangeTags.begin();
                 saved != outcome->savedChangeTags.end(); ++saved)
                pass->savedNames.insert(saved.key());
            // A request can succeed while single records in it fail. Those don't stop the pass;
            // they only mark it as not synced and leave an error to decide the retry.
            QList<CloudError> itemErrors;
            for (auto failure = outcome->failures.begin(); failure != outcome->failures.end();
                 ++failure) {
                pass->notSynced = true;
                // Changed on the server meanwhile: a later pass fetches it and resolves it.
                if (failure->code == CloudError::Code::serverRecordChanged)
                    pass->serverChanged = true;
                else
                    itemErrors.append(*failure);
            }
            // One failure is passed on as it is, keeping its own code; several are wrapped in a
            // partialFailure that carries them all and shows the first one's message.
            if (itemErrors.size() == 1)
                pass->retryError = itemErrors.first();
            else if (itemErrors.size() > 1)
                pass->retryError = CloudError{CloudError::Code::partialFailure,
                                              itemErrors.first().message, {}, itemErrors};
            self->saveNextSlice(pass);
        });
}

void SyncEngine::finishAfterFailedSave(const std::shared_ptr<PushPass> &pass)
{
    applyPushResults(pass);
    finishPushPass(pass);
}

void SyncEngine::deleteNextChunk(const std::shared_ptr<PushPass> &pass)
{
    if (!isLive(pass->generation))
        return finishPushPass(pass);
    if (pass->deleteChunks.isEmpty()) {
        applyPushResults(pass);
        return finishPushPass(pass);
    }
    const QHash<QString, QString> chunk = pass->deleteChunks.takeFirst();
    const QPointer<SyncEngine> self(this);
    m_services.database->deleteRecords(chunk, [self, pass](const CloudResult<QStringList> &deleted) {
        if (!self)
            return pass->done();
        if (!deleted) {
            pass->notSynced = true;
            pass->retryError = deleted.error();
            // Clearing the chunks makes the call below take the empty branch, which applies the
            // deletes and saves already confirmed and finishes the pass.
            pass->deleteChunks.clear();
        } else {
            for (const QString &name : *deleted)
                pass->deletedNames.insert(name);
        }
        self->deleteNextChunk(pass);
    });
}

// Sorts confirmed records into those the store may forget as pending and those that changed after
// they were sent. Only names the server confirmed count; the rest stay pending.
void SyncEngine::applyPushResults(const std::shared_ptr<PushPass> &pass)
{
    if (!isLive(pass->generation))
        return;
    NoteStore &store = *m_services.store;
    QSet<QUuid> savedNotes, savedFolders, deletedNotes, deletedFolders;
    bool editedInFlight = false;
    for (auto pushed = pass->pushedNotes.cbegin(); pushed != pass->pushedNotes.cend(); ++pushed) {
        const QUuid &id = pushed.key();
        if (!pass->savedNames.contains(Identifier::text(id)))
            continue;
        // Takes the date of the version that was sent, even if the note has been edited since,
        // because that is what the server now holds.
        setNoteBaseline(id, pushed->modifiedAt);
        // Edited while the save was in flight: it stays dirty and goes out again.
        const std::optional<NoteRecord> current = store.noteByID(id);
        // Compares with the materialized form of the current note, not with the bare stored one.
        if (FetchedNoteRules::isUnchangedSincePush(
                *pushed, current ? std::optional(store.materializedRecord(*current)) : std::nullopt,
                *store.crypto()))
            savedNotes.insert(id);
        else
            editedInFlight = true;
    }
    for (auto pushed = pass->pushedFolders.cbegin(); pushed != pass->pushedFolders.cend(); ++pushed) {
        const QUuid &id = pushed.key();
        if (!pass->savedNames.contains(Identifier::text(id)))
            continue;
        // Known as soon as the server has it, even if a later edit must still go out; a confirmed
        // delete below takes it off again.
        m_knownCloudFolderIDs.insert(id);
        if (FetchedNoteRules::isUnchangedSincePush(*pushed, store.folderByID(id)))
            savedFolders.insert(id);
        else
            editedInFlight = true;
    }
    const QSet<QUuid> savedAttachments = confirmedAttachmentUploads(*pass);
    // Replaced or moved while it was on its way: it goes out again.
    bool attachmentChangedInFlight = false;
    // Saved by the server yet not among the confirmed uploads means that the file sent is no
    // longer the one wanted here.
    for (const QUuid &id : std::as_const(pass->attachmentIDs))
        if (pass->savedNames.contains(Identifier::text(id)) && !savedAttachments.contains(id))
            attachmentChangedInFlight = true;
    QSet<QUuid> deletedAttachments;
    for (const QUuid &id : std::as_const(pass->deletedAttachmentIDs))
        if (pass->deletedNames.contains(Identifier::text(id)))
            deletedAttachments.insert(id);
    for (const QUuid &id : std::as_const(pass->deletedNoteIDs))
        if (pass->deletedNames.contains(Identifier::text(id)))
            deletedNotes.insert(id);
    for (const QUuid &id : std::as_const(pass->deletedFolderIDs))
        if (pass->deletedNames.contains(Identifier::text(id))) {
            deletedFolders.insert(id);
            m_knownCloudFolderIDs.remove(id);
        }
    store.acknowledgeCloudPush(savedNotes, deletedNotes, savedAttachments, deletedAttachments,
                               savedFolders, deletedFolders);
    // The loop above changed the baselines one by one; they are persisted once for the whole pass.
    persistNoteBaselines();
    // A record refused as changed meanwhile gets one more pass to fetch and resolve it; refused
    // again, it waits for the next change or start rather than looping.
    const bool retriesServerChange = pass->serverChanged && !m_lastPushHadServerChange;
    // Updated only after the decision above has used the old value. First refusal: false before,
    // so a retry; second in a row: true before, so an error instead. A pass without a refusal
    // resets it.
    m_lastPushHadServerChange = pass->serverChanged;
    if (pass->serverChanged && !retriesServerChange)
        pass->retryError = CloudError{CloudError::Code::serverRecordChanged,
                                      tr("A note changed on the sync server while it was being saved."),
                                      {}, {}};
    if (editedInFlight || attachmentChangedInFlight || retriesServerChange)
        schedulePush(m_lastLocalEditAt);
}

// The common end of a pass, reached also when its generation is over; the staging folder is then
// still removed, but the status and the syncing flag are left to the newer session.
void SyncEngine::finishPushPass(const std::shared_ptr<PushPass> &pass)
{
    if (!pass->stagingFolder.isEmpty())
        removeStagingDirectory(pass->stagingFolder);
    if (isLive(pass->generation) && !checkRoster(QStringLiteral("post-push")))
        return pass->done();
    if (isLive(pass->generation)) {
        // A status a step of the pass set (the conflict pause) stays.
        if (m_status.kind == SyncStatus::Kind::syncing) {
            // In order of weight: records left behind give the "not synced" error; otherwise a
            // missing account or an unrelated error from before the pass returns; only without
            // either does the pass count as a completed sync.
            if (pass->notSynced) {
                setStatus(SyncStatus::error(notSyncedText()));
            } else if (pass->previousStatus.kind == SyncStatus::Kind::noAccount ||
                       (pass->previousStatus.kind == SyncStatus::Kind::error &&
                        pass->previousStatus.message != notSyncedText())) {
                // What an earlier check reported still holds; "not synced yet" no longer does.
                setStatus(pass->previousStatus);
            } else {
                setStatus(SyncStatus::idle());
                recordSyncCompleted();
            }
        }
        m_isSyncing = false;
        scheduleAttachmentRetry();
        // Comes from the last step that set an error, so a failed delete request replaces an error
        // left by a save.
        if (pass->retryError)
            scheduleTransientRetry(*pass->retryError);
    }
    pass->done();
}
