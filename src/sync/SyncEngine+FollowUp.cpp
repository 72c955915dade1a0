/*
 * Decides what follows a pull and when syncing counts as complete. Until the account's first
 * upload is recorded, followUpAfterPull marks the notes whose date differs from their baseline and
 * pushes them; after that it goes straight to an ordinary push pass, judged by isFullySynced.
 * completeInitialConvergence closes the recovery state, on disk before in memory.
 */
#include "sync/SyncEngine.h"

#include "model/note/record/NoteRecord.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"

#include <QtCore/QPointer>
#include <cmath>

namespace {

// Dates closer than this are the same version for sync.
constexpr double baselineTolerance = 0.001;

} // namespace

// An empty queue is not enough: pending deletes must also have been read and saved, and the note
// baselines stored, or a restart could lose track of them.
bool SyncEngine::isFullySynced() const
{
    const NoteStore &store = *m_services.store;
    return !hasPendingLocalChanges(m_services.scheduler->clock().now()) &&
           !store.cloudPendingDeletesNeedSave() && !store.cloudPendingDeletesSaveFailed() &&
           !store.cloudPendingDeletesReadFailed() && !m_noteBaselinePersistenceFailed;
}

void SyncEngine::followUpAfterPull(quint64 generation, bool convergence, bool forcePresenceRepair,
                                   std::function<void(bool)> done)
{
    if (!isLive(generation))
        return done(false);
    const QPointer<SyncEngine> self(this);
    auto afterSeed = [self, generation, convergence, forcePresenceRepair,
                      done = std::move(done)]() mutable {
        if (!self || !self->isLive(generation))
            return done(false);
        Q_UNUSED(convergence);
        Q_UNUSED(forcePresenceRepair);
        self->runPushPass(generation, [self, done = std::move(done)]() mutable {
            done(self && self->isFullySynced());
        });
    };
    if (m_services.defaults->value<bool>(didInitialSeedKey).value_or(false))
        return afterSeed();

    // The account's first upload: everything this computer has that the server may lack.
    if (m_resumeUploadSeedGeneration != generation) {
        // Marks the notes once per generation; a repeated call in the same generation only pushes
        // what is still pending.
        m_resumeUploadSeedGeneration = generation;
        QSet<QUuid> unsynced;
        for (const NoteRecord &note : m_services.store->notes()) {
            const std::optional<Date> baseline = noteBaseline(note.id);
            // Compared in both directions: a note 2 s older than its baseline is marked as much as
            // one 2 s newer, while 0.0005 s apart is no difference.
            if (!baseline || std::abs(note.modifiedAt.secondsSince(*baseline)) > baselineTolerance)
                unsynced.insert(note.id);
        }
        m_services.store->markForCloudUpload(unsynced);
    }
    runPushPass(generation, [self, generation, afterSeed = std::move(afterSeed),
                             done]() mutable {
        if (!self || !self->isLive(generation) ||
            self->hasPendingLocalChanges(self->m_services.scheduler->clock().now()))
            return done(false);
        // Set only once nothing is pending, so an interrupted first upload is taken up again
        // later.
        self->m_services.defaults->setValue<bool>(didInitialSeedKey, true);
        afterSeed();
    });
}

void SyncEngine::completeInitialConvergence(quint64 generation, bool passSucceeded)
{
    // The generation must be the one that required convergence and also the one whose final replay
    // completed, so a late result from an earlier session can't close it.
    if (!isLive(generation) || m_initialConvergenceRequiredGeneration != generation ||
        m_finalConvergenceReplayCompletedGeneration != generation || !passSucceeded ||
        m_status.kind != SyncStatus::Kind::idle)
        return;
    UserDefaults &defaults = *m_services.defaults;
    defaults.setValue<qint64>(convergenceGateVersionKey, convergenceGateVersion);
    defaults.remove(replacementPendingKey);
    defaults.remove(replacementResetCompletedKey);
    defaults.remove(fullReplayPendingKey);
    // The markers count as gone only when this reaches the disk. If it fails, the replay marker
    // goes back and the fields below stay set, so convergence still counts as required.
    if (!defaults.sync()) {
        defaults.setValue<bool>(fullReplayPendingKey, true);
        defaults.sync();
        setStatus(SyncStatus::error(
            tr("Couldn’t save sync recovery state. Sync is paused to protect your notes.")));
        return;
    }
    m_initialConvergenceRequiredGeneration.reset();
    m_finalConvergenceReplayAttemptedGeneration.reset();
    m_finalConvergenceReplayCompletedGeneration.reset();
    m_isInitialConvergencePending = false;
    cancelInitialConvergenceWork();
}
