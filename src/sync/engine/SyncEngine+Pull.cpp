/*
 * Starts pulls in two ways. requestRemoteFetch queues an incremental one as a sync pass and puts
 * it off while the user is editing; pullAndFollowUp fetches at once and chains the follow-up and
 * the convergence step behind it.
 */
#include "sync/SyncEngine.h"

#include "platform/time/Scheduler.h"

#include <QtCore/QPointer>

void SyncEngine::requestRemoteFetch()
{
    if (!m_isStarted)
        return;
    // Dropping the earlier timer first keeps at most one deferred fetch: a repeated request during
    // editing restarts the quiet window.
    m_pendingDeferredFetch.cancel();
    m_pendingDeferredFetch = {};
    if (isEditingInProgress()) {
        m_pendingDeferredFetch = m_services.scheduler->schedule(
            Clock::seconds(editingQuietWindowSeconds), this, [this] { requestRemoteFetch(); });
        return;
    }
    const QPointer<SyncEngine> self(this);
    enqueueSyncPass([self](std::function<void()> done) {
        // The result is ignored on purpose of the flow: local changes are scheduled after a failed
        // fetch too, and done runs even when the engine is gone.
        self->fetchChanges(FetchMode::incremental, [self, done = std::move(done)](bool) {
            // What the merge left to send (conflict copies, refused deletions) goes out once
            // the user has been quiet a while, like an edit.
            if (self)
                self->schedulePushIfPending();
            done();
        });
    });
}

void SyncEngine::pullAndFollowUp(quint64 generation, FetchMode mode, bool convergence,
                                 bool forcePresenceRepair, std::function<void(bool)> done)
{
    const QPointer<SyncEngine> self(this);
    fetchChanges(mode, [self, generation, convergence, forcePresenceRepair,
                        done = std::move(done)](bool fetched) mutable {
        // This early exit skips completeInitialConvergence; past it, that step runs with either
        // result, before done.
        if (!fetched || !self || !self->isLive(generation))
            return done(false);
        self->followUpAfterPull(generation, convergence, forcePresenceRepair,
                                [self, generation, done = std::move(done)](bool synced) mutable {
                                    if (self)
                                        self->completeInitialConvergence(generation, synced);
                                    done(synced);
                                });
    });
}
