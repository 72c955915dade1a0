/*
 * Pulls the zone's changes into a staging folder and a snapshot, then merges them into the store.
 * The shared Pull carries the generation, mode, folder and snapshot from the request through
 * completeFetch to the merge, and endPull closes the pass and removes the folder. An expired token
 * leads to one full replay, while a missing or newly made zone resets the account state and queues
 * a rebuild. Results of an outdated generation are dropped, and the boolean given to done tells
 * whether changes were merged.
 */
#include "sync/engine/SyncEngine+PullPass.h"

#include "model/values/Logging.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "sync/CloudChangeToken.h"
#include "sync/FetchChangesSnapshot.h"

#include <QtCore/QPointer>

void SyncEngine::fetchChanges(FetchMode mode, std::function<void(bool)> done)
{
    if (!m_isStarted)
        return done(false);
    // Pending deletions have to be back in place before the server's records arrive, or notes
    // deleted here could return with them.
    if (!m_services.store->restorePendingCloudDeletes()) {
        setStatus(SyncStatus::error(tr("Couldn’t restore pending sync deletions. Sync is paused "
                                       "to prevent deleted notes from returning.")));
        return done(false);
    }
    auto pull = std::make_shared<Pull>();
    pull->generation = m_lifecycleGeneration;
    pull->mode = mode;
    pull->stagingFolder = makeStagingDirectory(QStringLiteral("fetch-"));
    m_isSyncing = true;
    setStatus(SyncStatus::syncing());
    std::shared_ptr<FetchedRecordSpool> spool = FetchedRecordSpool::create(pull->stagingFolder);
    if (!spool) {
        // The error is set before endPull on purpose: finishSyncPass replaces only a syncing
        // status, so the message stays visible.
        setStatus(SyncStatus::error(couldNotSaveFetchedText()));
        endPull(*pull, false);
        return done(false);
    }
    pull->snapshot = std::make_shared<FetchChangesSnapshot>(std::move(spool));

    QString since;
    // A full replay doesn't look at the saved token, which also leaves sinceEpoch unset and so
    // skips the epoch comparison in completeFetch.
    if (mode == FetchMode::incremental)
        if (const std::optional<CloudChangeToken> token = loadServerChangeToken()) {
            pull->sinceEpoch = token->epoch;
            since = token->since;
        }
    qCInfo(lcSync).noquote() << QStringLiteral("Sync pull started fullReplay=%1")
                                    .arg(mode == FetchMode::fullReplay ? u"true" : u"false");
    const QPointer<SyncEngine> self(this);
    m_services.database->fetchZoneChanges(
        since, pull->stagingFolder, &FetchChangesSnapshot::wantsAsset,
        [snapshot = pull->snapshot](const CloudDatabase::ZoneChange &change) {
            snapshot->file(change);
        },
        [self, pull, done = std::move(done)](
            const CloudResult<CloudDatabase::ZoneChanges> &answer) mutable {
            if (!self)
                return done(false);
            self->completeFetch(pull, answer, std::move(done));
        });
}

void SyncEngine::completeFetch(const std::shared_ptr<Pull> &pull,
                               const CloudResult<CloudDatabase::ZoneChanges> &answer,
                               std::function<void(bool)> done)
{
    if (!isLive(pull->generation)) {
        endPull(*pull, false);
        return done(false);
    }
    if (!answer && answer.error().code == CloudError::Code::zoneNotFound) {
        // This ends the pull on each of its paths, so only done is left to call.
        handleVanishedZone(pull);
        return done(false);
    }
    // A token of another epoch counts in a zone made anew since (deleted and made again): its
    // numbering started over, and what this computer had there is gone with the old zone, so
    // it is rebuilt as a vanished zone is.
    if (answer && pull->sinceEpoch && *pull->sinceEpoch != answer->epoch) {
        qCInfo(lcSync) << "Sync zone was made anew since the last pull";
        handleVanishedZone(pull);
        return done(false);
    }
    if (!answer && answer.error().code == CloudError::Code::changeTokenExpired) {
        // Read before the key is removed. If the replay is told the same, it finds no token and
        // stops here, which prevents an endless chain of replays.
        const bool hadToken = loadServerChangeToken().has_value();
        m_services.defaults->remove(tokenKey);
        if (!hadToken) {
            endPull(*pull, false);
            return done(false);
        }
        qCInfo(lcSync) << "Sync change token expired; replaying the whole zone";
        const QPointer<SyncEngine> self(this);
        // The replay makes its own Pull and staging folder. The outer pull is ended afterwards
        // with false, because a successful replay has already recorded the completion.
        return fetchChanges(FetchMode::fullReplay,
                            [self, pull, done = std::move(done)](bool replayed) mutable {
                                if (self)
                                    self->endPull(*pull, false);
                                done(replayed);
                            });
    }
    if (!answer) {
        qCWarning(lcSync).noquote()
            << QStringLiteral("Zone fetch failed: %1").arg(answer.error().message);
        setStatus(SyncStatus::error(answer.error().message));
        scheduleTransientRetry(answer.error());
        endPull(*pull, false);
        return done(false);
    }

    m_zoneEpoch = answer->epoch;
    FetchChangesSnapshot &snapshot = *pull->snapshot;
    // Filing a change returns no result, so a failed write shows up only here. Stopping keeps a
    // partial snapshot from being merged.
    if (snapshot.keepingFailed) {
        qCWarning(lcSync) << "Zone fetch could not keep the fetched notes";
        setStatus(SyncStatus::error(couldNotSaveFetchedText()));
        endPull(*pull, false);
        return done(false);
    }
    snapshot.setAside.append(answer->setAside);
    // The new token travels with the snapshot and isn't saved here: saved before the merge, it
    // would skip these changes if the merge failed.
    snapshot.pendingServerChangeToken = CloudChangeToken{answer->epoch, answer->lastSequence};
    qCInfo(lcSync).noquote()
        << QStringLiteral("Sync pull received fullReplay=%1 notes=%2 attachments=%3 folders=%4 "
                          "noteDeletes=%5 attachmentDeletes=%6 folderDeletes=%7")
               .arg(pull->mode == FetchMode::fullReplay ? u"true" : u"false")
               .arg(snapshot.changedNoteRecords.size())
               .arg(snapshot.changedAttachments.size())
               .arg(snapshot.changedFolders.size())
               .arg(snapshot.deletedNoteIDs.size())
               .arg(snapshot.deletedAttachmentIDs.size())
               .arg(snapshot.deletedFolderIDs.size());
    if (isEditingInProgress()) {
        // Nothing is applied under the user's hands: the same changes come again later.
        requestRemoteFetch();
        endPull(*pull, false);
        return done(false);
    }
    // The merge writes the store before it returns: it waits for a write under way first (whose
    // end the store reports as an edit, so the user's typing was judged before).
    afterNotesWrite([this, pull, done = std::move(done)] { mergeFetchedSnapshot(pull, done); });
}

void SyncEngine::mergeFetchedSnapshot(const std::shared_ptr<Pull> &pull,
                                      const std::function<void(bool)> &done)
{
    // The wait for a running write may have outlasted this generation, so it is checked again
    // right before the store is changed.
    if (!isLive(pull->generation) || !checkRoster(QStringLiteral("pre-fetch-merge"))) {
        endPull(*pull, false);
        return done(false);
    }
    const bool merged = mergeSnapshot(*pull->snapshot, *pull);
    // The pass is closed before done runs, so whatever follows no longer finds this pull marked as
    // syncing.
    endPull(*pull, merged);
    done(merged);
}

void SyncEngine::handleVanishedZone(const std::shared_ptr<Pull> &pull)
{
    qCCritical(lcSync) << "Mirvo zone missing; resetting per-account state to rebuild and reseed";
    m_services.defaults->setValue<bool>(zoneCreatedKey, false);
    m_services.defaults->setValue<bool>(subscriptionCreatedKey, false);
    m_subscriptionVerifiedGeneration.reset();
    // If the old baselines can't be removed, no rebuild is scheduled, and the error set by the
    // reset remains on show.
    if (!resetAccountSpecificSyncState())
        return endPull(*pull, false);
    cancelInitialConvergenceWork();
    m_initialConvergenceRequiredGeneration.reset();
    m_finalConvergenceReplayAttemptedGeneration.reset();
    m_finalConvergenceReplayCompletedGeneration.reset();
    if (!requireInitialFullReplay(pull->generation))
        return endPull(*pull, false);
    setStatus(SyncStatus::error(
        tr("Data on your sync server was reset. Rebuilding safely from notes on this computer.")));
    scheduleRebuildPass(pull->generation);
    endPull(*pull, false);
}

// Queues a pass that makes sure of the zone, then the subscription, uploads what this computer has
// and finally fetches. The reset cleared the seed mark, so followUpAfterPull begins with the full
// upload. Only a failed zone step stops the chain early; the results of the subscription and the
// upload are not looked at. Each exit calls done, because the queued pass ends only with it.
void SyncEngine::scheduleRebuildPass(quint64 generation)
{
    const QPointer<SyncEngine> self(this);
    m_services.scheduler->post(this, [self, generation] {
        if (!self || !self->isLive(generation))
            return;
        self->enqueueSyncPass([self, generation](std::function<void()> done) {
            self->ensureZone(generation, [self, generation, done](bool ok) mutable {
                if (!ok || !self || !self->isLive(generation))
                    return done();
                self->ensureSubscription(generation, [self, generation, done](bool) mutable {
                    if (!self || !self->isLive(generation))
                        return done();
                    self->followUpAfterPull(generation, false, false, [self, done](bool) mutable {
                        if (!self)
                            return done();
                        self->fetchChanges(FetchMode::incremental,
                                           [done](bool) mutable { done(); });
                    });
                });
            });
        });
    });
}

void SyncEngine::endPull(const Pull &pull, bool succeeded)
{
    finishSyncPass(pull.generation, succeeded);
    removeStagingDirectory(pull.stagingFolder);
}

void SyncEngine::finishSyncPass(quint64 generation, bool succeeded)
{
    // An outdated pass must not touch the status or the syncing flag, which now belong to a newer
    // generation.
    if (!isLive(generation))
        return;
    // Attachments waiting for their retry are still to go.
    if (m_status.kind == SyncStatus::Kind::syncing)
        setStatus(hasAttachmentAwaitingRetry() ? SyncStatus::error(notSyncedText()) : SyncStatus::idle());
    if (succeeded)
        recordSyncCompleted();
    m_isSyncing = false;
}
