/*
 * Turns syncing on and off and drives the asynchronous passes that follow a start. start() does
 * its checks synchronously, takes a new lifecycle generation and queues a pass; convergence
 * follow-ups and retries later queue or run passes of the same shape. A pass goes through account
 * status, account identity, zone and subscription, then ends in pullAndFollowUp. The generation
 * number travels through every callback, so work begun before a stop() can be told from current
 * work. A pass must call its done callback on each way out, since that is what hands control back
 * to the queue.
 */
#include "sync/SyncEngine.h"

#include "model/note/NoteCrypto.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/security/Keychain.h"
#include "store/NoteStore.h"
#include "sync/CloudDatabase.h"

#include <QtCore/QPointer>

// Decisions taken once in start() and copied by value into the callbacks, so a defaults key that
// changes while the pass is under way cannot alter its course.
struct SyncEngine::StartContext
{
    quint64 generation = 0;
    bool needsInitialConvergence = false;
    bool explicitEnable = false;
    bool replacementPending = false;
    bool replacementResetCompleted = false;
};

// One locked note that falls short makes the whole answer false. With no locked notes the answer
// is true even without a keychain, because the keychain is looked at only for a locked note.
bool SyncEngine::lockedNotesAreReadyForSync() const
{
    for (const NoteRecord &note : m_services.store->notes()) {
        if (!note.isLocked)
            continue;
        if (!note.encryptedPayload || !note.lockedAttachmentSidecarReferences ||
            !m_services.keychain)
            return false;
        const auto key = m_services.keychain->read(NoteCrypto::keychainService,
                                                   Identifier::text(note.id));
        // Both the read itself and the value it holds must test true; a failed read and an empty
        // result equally mean the note is not ready.
        if (!key || !*key)
            return false;
    }
    return true;
}

// A null handle means sync was refused, while a second call on a started engine gets the existing
// chain and queues nothing. The refusals come before the generation moves and before m_isStarted
// is set, so a refused start can simply be tried again.
SyncPassHandle SyncEngine::start(bool explicitEnable)
{
    if (!isAvailable())
        return nullptr;
    if (m_isStarted)
        return m_syncChain;
    NoteStore &store = *m_services.store;
    UserDefaults &defaults = *m_services.defaults;
    if (store.savesSuspended()) {
        setStatus(SyncStatus::error(tr("Sync is unavailable while this version is protecting "
                                       "data saved by a newer Mirvo.")));
        return nullptr;
    }
    // Pending deletions must be back in memory before any pull, otherwise the server's copies of
    // deleted notes could be taken for new ones.
    if (!store.loadPendingCloudDeletes()) {
        setStatus(SyncStatus::error(tr("Couldn’t restore pending sync deletions. Sync is paused "
                                       "to prevent deleted notes from returning.")));
        return nullptr;
    }
    StartContext context;
    context.explicitEnable = explicitEnable;
    context.replacementPending = defaults.value<bool>(replacementPendingKey, false);
    context.replacementResetCompleted = defaults.value<bool>(replacementResetCompletedKey, false);
    // Any one of four reasons is enough. A gate version that was never stored reads as 0, so it
    // counts as older than any positive convergenceGateVersion.
    context.needsInitialConvergence =
        defaults.value<bool>(fullReplayPendingKey, false) || explicitEnable ||
        context.replacementPending ||
        defaults.value<qint64>(convergenceGateVersionKey, 0) < convergenceGateVersion;
    // The flag is stored before any work begins. If the program quits halfway, the next start
    // reads fullReplayPendingKey as true and asks for convergence again.
    if (context.needsInitialConvergence && !storeRecoveryFlag(fullReplayPendingKey)) {
        setStatus(SyncStatus::error(
            tr("Couldn’t save sync recovery state. Sync is paused to protect your notes.")));
        return nullptr;
    }
    // Locked notes are checked before a first seed or a convergence; an ordinary restart after
    // seeding skips the keychain reads.
    if ((!defaults.value<bool>(didInitialSeedKey, false) || context.needsInitialConvergence) &&
        !lockedNotesAreReadyForSync()) {
        setStatus(SyncStatus::error(
            tr("Sync couldn’t start safely. Your notes are unchanged. Try again.")));
        return nullptr;
    }

    m_pendingCloudRetry.cancel();
    m_pendingCloudRetry = {};
    m_pendingAttachmentRetry.cancel();
    m_pendingAttachmentRetry = {};
    cancelInitialConvergenceWork();
    m_cloudRetryAttempt = 0;
    // With the counter at 4, this start runs as generation 5; a later stop() makes it 6, and
    // callbacks still carrying 5 no longer match.
    context.generation = ++m_lifecycleGeneration;
    m_isStarted = true;
    recordLiveRoster(QStringLiteral("start"));
    // Convergence is tied to this generation, and the marks of an earlier final replay are dropped
    // so they cannot count for the new one.
    if (context.needsInitialConvergence) {
        m_initialConvergenceRequiredGeneration = context.generation;
        m_finalConvergenceReplayAttemptedGeneration.reset();
        m_finalConvergenceReplayCompletedGeneration.reset();
        setInitialConvergencePending(true);
    }
    sweepStagingRoot(m_services.stagingRoot);
    sweepStagingRoot(pushStagingRoot());
    return enqueueSyncPass([this, context](std::function<void()> done) {
        runStartPass(context, std::move(done));
    });
}

// Backups come first, before the network is touched, so that no fetched change can reach the notes
// without them. The nested callbacks then run strictly one after another, each starting the next
// from its own success.
void SyncEngine::runStartPass(const StartContext &context, std::function<void()> done)
{
    const quint64 generation = context.generation;
    const QPointer<SyncEngine> self(this);
    // At every way out: a required convergence gets its follow-ups.
    auto finish = [self, generation, done = std::move(done)] {
        // The engine may be gone by now, hence the guarded pointer. Follow-ups are added only if
        // none are waiting, so a pass that already scheduled them does not double them.
        if (self && self->m_initialConvergenceRequiredGeneration == generation &&
            self->m_pendingInitialConvergenceWork.isEmpty())
            self->scheduleInitialConvergencePasses(generation);
        done();
    };
    NoteStore &store = *m_services.store;
    std::optional<QString> backupFailure;
    // The repair backup is tried only after the coverage check succeeds, and only for a
    // convergence the user did not ask for: an upgrade of the gate version takes it, a start with
    // explicitEnable does not.
    if (!store.ensurePreCloudBackupCoverage())
        backupFailure = tr("Couldn’t back up your notes before the first sync. Sync is paused. "
                           "Your notes are unchanged.");
    else if (context.needsInitialConvergence && !context.explicitEnable &&
             !store.makePreCloudEnableBackup(m_services.flushLiveEdits))
        backupFailure = tr("Couldn’t back up your notes before repairing Sync. Sync is paused. "
                           "Your notes are unchanged.");
    if (backupFailure) {
        setStatus(SyncStatus::error(*backupFailure));
        // Clearing this lets a later start() run its checks again instead of returning the old
        // chain.
        m_isStarted = false;
        finish();
        return;
    }

    checkAccountStatus(generation, [self, context, finish](bool available) mutable {
        if (!available || !self || !self->isLive(context.generation))
            return finish();
        self->verifyAccountIdentity(context.generation, [self, context, finish](bool verified) mutable {
            if (!verified || !self)
                return finish();
            // The reset and its completed flag make the step resumable. Interrupted before the
            // flag is stored, the next start resets again; once it is stored, that start goes
            // straight on to the zone.
            if (context.replacementPending && !context.replacementResetCompleted) {
                if (!self->resetAccountSpecificSyncState()) {
                    self->stop();
                    return finish();
                }
                UserDefaults &defaults = *self->m_services.defaults;
                defaults.setValue<bool>(replacementResetCompletedKey, true);
                if (!defaults.sync()) {
                    self->setStatus(SyncStatus::error(tr("Couldn’t save sync recovery state. "
                                                         "Sync is paused to protect your notes.")));
                    // stop() clears the required generation, so the finish() that follows
                    // schedules no convergence passes. It leaves the error status above in place.
                    self->stop();
                    return finish();
                }
            }
            self->ensureZone(context.generation, [self, context, finish](bool zoneReady) mutable {
                if (!zoneReady || !self || !self->isLive(context.generation))
                    return finish();
                // The result of the subscription step is ignored on purpose: the pull goes ahead
                // whether or not it succeeded.
                self->ensureSubscription(context.generation, [self, context, finish](bool) mutable {
                    if (!self || !self->isLive(context.generation))
                        return finish();
                    // Asked of the engine rather than of the context, because the requirement may
                    // have been lifted since start().
                    const bool converging =
                        self->m_initialConvergenceRequiredGeneration == context.generation;
                    self->pullAndFollowUp(context.generation,
                                          converging ? FetchMode::fullReplay
                                                     : FetchMode::incremental,
                                          converging, false,
                                          [finish](bool) mutable { finish(); });
                });
            });
        });
    });
}

// The final attempt is marked before its pass is queued. If that pass fails on the way,
// runRetryPass sees the mark and knows a full replay is still owed.
void SyncEngine::runConvergenceFollowUp(quint64 generation, bool isFinal)
{
    if (!isLive(generation))
        return;
    if (isFinal)
        m_finalConvergenceReplayAttemptedGeneration = generation;
    enqueueSyncPass([this, generation, isFinal](std::function<void()> done) {
        runConvergencePass(generation, isFinal, std::move(done));
    });
}

// Takes the same route as the start pass but without backups or reset. Early passes fetch
// incrementally and the final one replays everything.
void SyncEngine::runConvergencePass(quint64 generation, bool isFinal, std::function<void()> done)
{
    const QPointer<SyncEngine> self(this);
    checkAccountStatus(generation, [self, generation, isFinal, done](bool ok) mutable {
        if (!ok || !self)
            return done();
        self->verifyAccountIdentity(generation, [self, generation, isFinal, done](bool ok) mutable {
            if (!ok || !self)
                return done();
            self->ensureZone(generation, [self, generation, isFinal, done](bool ok) mutable {
                if (!ok || !self)
                    return done();
                self->ensureSubscription(generation, [self, generation, isFinal, done](bool) mutable {
                    if (!self || !self->isLive(generation))
                        return done();
                    self->pullAndFollowUp(generation,
                                          isFinal ? FetchMode::fullReplay : FetchMode::incremental,
                                          true, isFinal, [done](bool) mutable { done(); });
                });
            });
        });
    });
}

void SyncEngine::runRetryPass(quint64 generation, std::function<void()> done)
{
    const QPointer<SyncEngine> self(this);
    auto finish = [self, done = std::move(done)] {
        // The attempt count returns to zero only if this pass left no new retry waiting; otherwise
        // it carries on from the current count.
        if (self && !self->m_pendingCloudRetry.isPending())
            self->m_cloudRetryAttempt = 0;
        done();
    };
    checkAccountStatus(generation, [self, generation, finish](bool ok) mutable {
        if (!ok || !self)
            return finish();
        self->verifyAccountIdentity(generation, [self, generation, finish](bool ok) mutable {
            if (!ok || !self)
                return finish();
            self->ensureZone(generation, [self, generation, finish](bool ok) mutable {
                if (!ok || !self)
                    return finish();
                self->ensureSubscription(generation, [self, generation, finish](bool) mutable {
                    if (!self || !self->isLive(generation))
                        return finish();
                    // For generation 7, a replay attempted and required at 7 but not completed at
                    // 7 is due again in full. Once mergeSnapshot has set the completed mark to 7,
                    // the retry is incremental.
                    const bool finalReplayDue =
                        self->m_finalConvergenceReplayAttemptedGeneration == generation &&
                        self->m_initialConvergenceRequiredGeneration == generation &&
                        self->m_finalConvergenceReplayCompletedGeneration != generation;
                    self->pullAndFollowUp(
                        generation, finalReplayDue ? FetchMode::fullReplay : FetchMode::incremental,
                        self->m_initialConvergenceRequiredGeneration == generation,
                        self->m_finalConvergenceReplayAttemptedGeneration == generation,
                        [finish](bool) mutable { finish(); });
                });
            });
        });
    });
}

// Both generations move first, so callbacks that arrive later find themselves outdated even where
// there was no timer to cancel. The convergence marks and per-run state are then emptied for the
// next start().
void SyncEngine::stop()
{
    ++m_enableAttemptGeneration;
    ++m_lifecycleGeneration;
    m_pendingCloudRetry.cancel();
    m_pendingCloudRetry = {};
    cancelInitialConvergenceWork();
    m_pendingBaselineRetry.cancel();
    m_pendingBaselineRetry = {};
    m_pendingDeferredFetch.cancel();
    m_pendingPush.cancel();
    m_pendingPreferencesPush.cancel();
    m_pendingPush = {};
    m_pendingBoundarySync.cancel();
    m_pendingBoundarySync = {};
    m_pushPassQueuedGeneration.reset();
    m_pendingDeferredFetch = {};
    m_cloudRetryAttempt = 0;
    m_cloudPresenceRepairGeneration.reset();
    m_initialConvergenceRequiredGeneration.reset();
    m_finalConvergenceReplayAttemptedGeneration.reset();
    m_finalConvergenceReplayCompletedGeneration.reset();
    setInitialConvergencePending(false);
    m_resumeUploadSeedGeneration.reset();
    m_explicitlyApprovedAccountRecordName.reset();
    m_observedLiveNoteIDs.reset();
    m_isStarted = false;
    m_isSyncing = false;
    m_services.database->stopListening();
    // Only a syncing status is turned to idle. An error set just before stop() stays visible to
    // the user.
    if (m_status.kind == SyncStatus::Kind::syncing)
        setStatus(SyncStatus::idle());
}
