/*
 * Turns requests for a fetch or a sync into queued passes, kept away from moments when the user is
 * typing. Both entry points remember the generation current at the request, so the queued work
 * belongs to the session that asked for it.
 */
#include "sync/SyncEngine.h"

#include "platform/time/Scheduler.h"

#include <algorithm>

void SyncEngine::requestRemoteFetch()
{
    if (!m_isStarted)
        return;
    // At most one deferred fetch waits: a new request replaces it, and its timer comes back
    // through this method, so continued editing defers it again.
    m_pendingDeferredFetch.cancel();
    m_pendingDeferredFetch = {};
    if (isEditingInProgress()) {
        m_pendingDeferredFetch = m_services.scheduler->schedule(
            Clock::seconds(editingQuietWindowSeconds), this, [this] { requestRemoteFetch(); });
        return;
    }
    const quint64 generation = m_lifecycleGeneration;
    enqueueSyncPass([this, generation](std::function<void()> done) {
        pullAndFollowUp(generation, FetchMode::incremental, false, false,
                        [done = std::move(done)](bool) { done(); });
    });
}

void SyncEngine::requestUserBoundarySync()
{
    // Unlike a deferred fetch, a waiting boundary sync is kept and the new request dropped.
    if (!m_isStarted || m_pendingBoundarySync.isPending())
        return;
    const Date now = m_services.scheduler->clock().now();
    if (m_lastSyncedAt && now.secondsSince(*m_lastSyncedAt) < userBoundaryRecentSyncSeconds)
        return;
    // Waits out the rest of the quiet window: if that were 10 s and the last edit 4 s ago, 6 s
    // remain. After a long pause the difference is negative and the minimum applies.
    const double delay =
        std::max(userBoundaryMinimumDelaySeconds,
                 editingQuietWindowSeconds - now.secondsSince(m_lastLocalEditAt));
    const quint64 generation = m_lifecycleGeneration;
    m_pendingBoundarySync =
        m_services.scheduler->schedule(Clock::seconds(delay), this, [this, generation] {
            m_pendingBoundarySync = {};
            if (!isLive(generation))
                return;
            enqueueSyncPass([this, generation](std::function<void()> done) {
                runRetryPass(generation, std::move(done));
            });
        });
}

void SyncEngine::pullAndFollowUp(quint64 generation, FetchMode, bool, bool,
                                 std::function<void(bool)> done)
{
    // Records are not fetched or merged yet: a pass only pushes what is pending here.
    runPushPass(generation, [done = std::move(done)] { done(false); });
}
