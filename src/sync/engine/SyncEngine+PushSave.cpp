/*
 * Sends one push pass to the cloud database, one request at a time: first the record slices, then
 * the deletions, then the local bookkeeping. The shared PushPass carries queues and results from
 * one asynchronous callback to the next, and the callbacks call saveNextSlice or deleteNextChunk
 * again until their queue is empty. A failed request is recorded and the pass goes on, so
 * applyPushResults can still confirm what the server accepted. finishPushPass closes the pass; one
 * whose generation is no longer live goes there directly, without applying results.
 */
#include "sync/engine/SyncEngine+PushPass.h"

#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "store/cloud/FetchedNoteRules.h"
#include "sync/CloudError.h"
#include "sync/CloudDatabase.h"
#include "sync/SyncRecordTypes.h"

#include <QtCore/QPointer>

// Takes one slice per call and is called again once that slice is answered, directly or through
// fetchSaveConflicts, so two saves of a pass never overlap. Deletions are queued only when no
// slice is left.
void SyncEngine::saveNextSlice(const std::shared_ptr<PushPass> &pass)
{
    if (!isLive(pass->generation))
        return finishPushPass(pass);
    if (pass->slices.isEmpty()) {
        QHash<QString, QString> types;
        for (const QUuid &id : std::as_const(pass->deletedNoteIDs))
            types.insert(Identifier::text(id), QString::fromLatin1(SyncRecordTypes::note));
        for (const QUuid &id : std::as_const(pass->deletedAttachmentIDs))
            types.insert(Identifier::text(id), QString::fromLatin1(SyncRecordTypes::fileAttachment));
        for (const QUuid &id : std::as_const(pass->deletedFolderIDs))
            types.insert(Identifier::text(id), QString::fromLatin1(SyncRecordTypes::folder));
        // Cuts the names into chunks of deleteChunkSize. std::exchange hands over the full chunk
        // and leaves an empty one to fill, so twice that size plus one name gives two full chunks
        // and a last chunk of one.
        QHash<QString, QString> chunk;
        for (auto type = types.begin(); type != types.end(); ++type) {
            chunk.insert(type.key(), type.value());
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
            // The engine can be gone by the time the answer comes; the pass then touches nothing
            // of it and only reports that it is done.
            if (!self)
                return pass->done();
            if (!outcome) {
                // Too large for one request: the halves go in its place, a lone record fails.
                if (outcome.error().code == CloudError::Code::limitExceeded && slice.size() > 1) {
                    // Five records split into two and three. The second half is prepended first so
                    // that the first half ends up in front, which keeps the records in order.
                    // Since both halves are smaller than the slice, repeated splitting ends at a
                    // lone record.
                    const qsizetype half = slice.size() / 2;
                    pass->slices.prepend(slice.mid(half));
                    pass->slices.prepend(slice.first(half));
                    return self->saveNextSlice(pass);
                }
                qCWarning(lcSync).noquote()
                    << QStringLiteral("Save chunk failed: %1").arg(outcome.error().message);
                // Only this slice stays behind: the other slices and the deletions still go.
                recordPushFailure(*pass, outcome.error());
                return self->saveNextSlice(pass);
            }
            for (auto saved = outcome->savedChangeTags.begin();
                 saved != outcome->savedChangeTags.end(); ++saved)
                pass->savedNames.insert(saved.key());
            // One request can save some records and fail on others. Names refused as changed on
            // the server are kept apart, since they are settled against the server's copy and do
            // not count as failures at this point.
            QStringList changedOnServer;
            QList<CloudError> itemErrors;
            for (auto failure = outcome->failures.begin(); failure != outcome->failures.end();
                 ++failure) {
                if (failure->code == CloudError::Code::serverRecordChanged) {
                    changedOnServer.append(failure.key());
                    continue;
                }
                qCWarning(lcSync).noquote()
                    << QStringLiteral("Save error for %1: %2").arg(failure.key(), failure->message);
                itemErrors.append(*failure);
            }
            // A single error keeps its own code. Several go in as one partialFailure that still
            // carries them all, so the slice is recorded once.
            if (itemErrors.size() == 1)
                recordPushFailure(*pass, itemErrors.first());
            else if (itemErrors.size() > 1)
                recordPushFailure(*pass, CloudError{CloudError::Code::partialFailure,
                                                    itemErrors.first().message, {}, itemErrors});
            // fetchSaveConflicts resumes the slices itself after the fetch, so going on here as
            // well would run two chains over the same pass.
            if (!changedOnServer.isEmpty())
                return self->fetchSaveConflicts(pass, changedOnServer);
            self->saveNextSlice(pass);
        });
}

// After a permanent error A, a transient B and a transient C, retryError holds B; after two
// permanent errors it holds the later one. In each case notSynced is set, which finishPushPass
// turns into the error status.
void SyncEngine::recordPushFailure(PushPass &pass, const CloudError &error)
{
    pass.notSynced = true;
    // The first failure worth retrying decides the retry; a permanent one never hides it.
    if (!pass.retryError || !transientRetryDelay(*pass.retryError, 0))
        pass.retryError = error;
}

void SyncEngine::deleteNextChunk(const std::shared_ptr<PushPass> &pass)
{
    if (!isLive(pass->generation))
        return finishPushPass(pass);
    // Results are applied after the last deletion and before the pass is finished, because
    // applyPushResults may still record a failure that the final status has to show.
    if (pass->deleteChunks.isEmpty()) {
        applyPushResults(pass);
        return finishPushPass(pass);
    }
    const QHash<QString, QString> chunk = pass->deleteChunks.takeFirst();
    const QPointer<SyncEngine> self(this);
    m_services.database->deleteRecords(chunk, [self, pass, chunk](const CloudResult<QStringList> &deleted) {
        if (!self)
            return pass->done();
        if (!deleted && deleted.error().code == CloudError::Code::limitExceeded && chunk.size() > 1) {
            // Too large for one request: the halves go in its place.
            QHash<QString, QString> first, rest;
            // A chunk of five gives two names to first and three to rest. With more than one name
            // neither part is empty, so each split makes smaller requests.
            for (auto name = chunk.begin(); name != chunk.end(); ++name)
                (first.size() < chunk.size() / 2 ? first : rest).insert(name.key(), name.value());
            pass->deleteChunks.prepend(rest);
            pass->deleteChunks.prepend(first);
            return self->deleteNextChunk(pass);
        }
        if (!deleted) {
            qCWarning(lcSync).noquote()
                << QStringLiteral("Delete chunk failed: %1").arg(deleted.error().message);
            recordPushFailure(*pass, deleted.error());
        } else {
            for (const QString &name : *deleted)
                pass->deletedNames.insert(name);
        }
        self->deleteNextChunk(pass);
    });
}

// Compares what was pushed with what the store holds now and acknowledges only the records that
// are both confirmed by the server and unchanged since. The rest stays out of the acknowledged
// sets, and an edit made in the meantime schedules another push.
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
        // The baseline takes the pushed version's date, not the current one: it names what the
        // server holds, so a note edited meanwhile still differs from it.
        setNoteBaseline(id, pushed->modifiedAt);
        // Edited while the save was in flight: it stays dirty and goes out again.
        const std::optional<NoteRecord> current = store.noteByID(id);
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
        // The server has this folder now, even if it was edited here in the meantime, so it
        // becomes known before the comparison.
        m_knownCloudFolderIDs.insert(id);
        if (FetchedNoteRules::isUnchangedSincePush(*pushed, store.folderByID(id)))
            savedFolders.insert(id);
        else
            editedInFlight = true;
    }
    const QSet<QUuid> savedAttachments = confirmedAttachmentUploads(*pass);
    // Replaced or moved while it was on its way: it goes out again.
    bool attachmentChangedInFlight = false;
    // An attachment whose record was saved but which confirmedAttachmentUploads does not list no
    // longer matches its upload, so it needs another push.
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
    persistNoteBaselines();
    qCInfo(lcSync).noquote()
        << QStringLiteral("Push returned saved=%1 deleted=%2 conflicts=%3 failed=%4 needsRebase=%5")
               .arg(pass->savedNames.size())
               .arg(pass->deletedNames.size())
               .arg(pass->conflictedNoteIDs.size())
               .arg(pass->notSynced ? u"true" : u"false")
               .arg(pass->needsFreshRecordRebase ? u"true" : u"false");
    // A refused record gets one more pass, which meets a note's newer server copy in its
    // conflict gate and rebases the rest onto fresh copies; refused again, it waits for the next
    // change or start rather than looping.
    const bool refused = !pass->conflictedNoteIDs.isEmpty() || pass->needsFreshRecordRebase;
    // Uses the previous pass's answer, so it must come before the next line overwrites it. A first
    // refusal schedules a pass; a second in a row schedules none and is recorded as a failure
    // instead. A pass without a refusal clears the flag and allows the extra pass again.
    const bool retriesRefused = refused && !m_lastPushWasRefused;
    m_lastPushWasRefused = refused;
    if (refused && !retriesRefused)
        recordPushFailure(*pass, CloudError{CloudError::Code::serverRecordChanged,
                                            tr("A note changed on the sync server while it was being saved."),
                                            {}, {}});
    if (editedInFlight || attachmentChangedInFlight || retriesRefused)
        schedulePush(m_lastLocalEditAt);
}

// Ends the pass on every route while the engine exists, and calls done exactly once. A pass that
// is no longer live only gives up its staging folder; the status, m_isSyncing and the retries are
// left alone.
void SyncEngine::finishPushPass(const std::shared_ptr<PushPass> &pass)
{
    if (!pass->stagingFolder.isEmpty())
        removeStagingDirectory(pass->stagingFolder);
    // A failed roster check has already turned sync off and set its own notice as the status, so
    // nothing below may replace it.
    if (isLive(pass->generation) && !checkRoster(QStringLiteral("post-push")))
        return pass->done();
    if (isLive(pass->generation)) {
        // A status a step of the pass set (the conflict pause) stays.
        if (m_status.kind == SyncStatus::Kind::syncing) {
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
        if (pass->retryError)
            scheduleTransientRetry(*pass->retryError);
    }
    pass->done();
}
