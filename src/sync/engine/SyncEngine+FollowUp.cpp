/*
 * Carries out the uploads that follow a pull and closes the initial convergence once it has
 * succeeded. The steps are nested callbacks that run in the reverse of their written order: a
 * first upload if none was completed, then a repair of cloud presence when convergence asks for
 * it, then reconciling and pushing. Each step checks that the engine and its generation are still
 * current before it starts the next.
 */
#include "sync/SyncEngine.h"

#include "platform/defaults/UserDefaults.h"

#include <QtCore/QPointer>

void SyncEngine::followUpAfterPull(quint64 generation, bool convergence, bool forcePresenceRepair,
                                   std::function<void(bool)> done)
{
    if (!isLive(generation))
        return done(false);
    const QPointer<SyncEngine> self(this);
    auto reconcileAndPush = [self, generation](std::function<void(bool)> done) {
        if (!self || !self->isLive(generation) || !self->reconcileBaselines())
            return done(false);
        self->runPushPass(generation, [self, generation, done = std::move(done)]() mutable {
            if (!self)
                return done(false);
            self->pushPreferences(generation, [self, done = std::move(done)]() mutable {
                // Success means that nothing is left to send locally, whatever the single pushes
                // reported.
                done(self && self->isLocallySettled());
            });
        });
    };
    auto afterSeed = [self, generation, convergence, forcePresenceRepair,
                      reconcileAndPush](std::function<void(bool)> done) mutable {
        if (!self || !self->isLive(generation))
            return done(false);
        // During convergence the repair runs once per generation unless forced. In generation 4 a
        // mark of 4 skips it, while a mark of 3 or no mark runs it.
        const bool repairs = convergence && (forcePresenceRepair ||
                                             self->m_cloudPresenceRepairGeneration != generation);
        if (!repairs)
            return reconcileAndPush(std::move(done));
        self->repairCloudPresence([self, generation, reconcileAndPush,
                                   done = std::move(done)](bool repaired) mutable {
            if (!self || !repaired)
                return done(false);
            // Marked only after success, so a failed repair is tried again by the next convergence
            // follow-up.
            self->m_cloudPresenceRepairGeneration = generation;
            reconcileAndPush(std::move(done));
        });
    };
    if (m_services.defaults->value<bool>(didInitialSeedKey).value_or(false))
        return afterSeed(std::move(done));

    // The account's first upload: everything this computer has that the server may lack.
    seedResumeUploads();
    runPushPass(generation, [self, generation, afterSeed = std::move(afterSeed),
                             done = std::move(done)]() mutable {
        if (!self)
            return done(false);
        self->pushPreferences(generation, [self, generation, afterSeed = std::move(afterSeed),
                                           done = std::move(done)]() mutable {
            // The seed counts as done only when the store has no pending changes. An upload cut
            // short leaves the mark unset, and the next follow-up seeds again.
            if (!self || !self->isLive(generation) || !self->storeHasNoPendingChanges())
                return done(false);
            self->m_services.defaults->setValue<bool>(didInitialSeedKey, true);
            afterSeed(std::move(done));
        });
    });
}

void SyncEngine::completeInitialConvergence(quint64 generation, bool passSucceeded)
{
    // An unset optional never equals the generation, so this also returns when no convergence is
    // required or its final replay hasn't completed.
    if (!isLive(generation) || m_initialConvergenceRequiredGeneration != generation ||
        m_finalConvergenceReplayCompletedGeneration != generation || !passSucceeded ||
        m_status.kind != SyncStatus::Kind::idle)
        return;
    UserDefaults &defaults = *m_services.defaults;
    defaults.setValue<qint64>(convergenceGateVersionKey, convergenceGateVersion);
    defaults.remove(replacementPendingKey);
    defaults.remove(replacementResetCompletedKey);
    defaults.remove(fullReplayPendingKey);
    if (!defaults.sync()) {
        // The cleared flags could not be saved, so the replay is marked as pending again. The
        // generations below also stay set, which leaves the convergence open.
        defaults.setValue<bool>(fullReplayPendingKey, true);
        defaults.sync();
        setStatus(SyncStatus::error(
            tr("Couldn’t save sync recovery state. Sync is paused to protect your notes.")));
        return;
    }
    // Reached only after the flags were saved, so memory never counts the convergence as finished
    // ahead of the stored state.
    m_initialConvergenceRequiredGeneration.reset();
    m_finalConvergenceReplayAttemptedGeneration.reset();
    m_finalConvergenceReplayCompletedGeneration.reset();
    setInitialConvergencePending(false);
    cancelInitialConvergenceWork();
}
