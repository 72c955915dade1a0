/*
 * Runs a sync at a user boundary, once editing has been quiet for a while and unless the last sync
 * is recent. Scheduling arms a single timer, and its firing checks the conditions again before it
 * queues a pass or starts the engine. A request counter makes older timers stale, while the active
 * generation blocks another boundary sync until the current one has finished.
 */
#include "sync/SyncEngine.h"

#include "model/preferences/AppPreferences.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"

#include <QtCore/QPointer>
#include <algorithm>

bool SyncEngine::mayArmUserBoundarySync(Date now) const
{
    if (!m_services.store->preferences().cloudSyncEnabled || m_isSyncing || m_isPreparingEnable)
        return false;
    // A last sync in the future (the clock was set back) does not hold the sync off.
    if (!m_lastSyncedAt)
        return true;
    const double since = now.secondsSince(*m_lastSyncedAt);
    return since < 0 || since >= userBoundaryRecentSyncSeconds;
}

void SyncEngine::scheduleUserBoundarySync()
{
    if (!isAvailable() || m_activeBoundarySyncGeneration)
        return;
    const Date now = m_services.scheduler->clock().now();
    if (!mayArmUserBoundarySync(now))
        return;
    m_pendingBoundarySync.cancel();
    // Raising the counter makes an earlier callback return at once, even if it slips past the
    // cancel.
    const quint64 requestGeneration = ++m_boundarySyncRequestGeneration;
    // Waits for what is left of the quiet window. After a long pause that remainder is negative,
    // and the minimum delay applies.
    const double delay =
        std::max(userBoundaryMinimumDelaySeconds,
                 editingQuietWindowSeconds - now.secondsSince(m_lastLocalEditAt));
    m_pendingBoundarySync = m_services.scheduler->schedule(
        Clock::seconds(delay), this,
        [this, requestGeneration] { fireUserBoundarySync(requestGeneration); });
}

void SyncEngine::fireUserBoundarySync(quint64 requestGeneration)
{
    if (requestGeneration != m_boundarySyncRequestGeneration ||
        !mayArmUserBoundarySync(m_services.scheduler->clock().now()))
        return;
    m_pendingBoundarySync = {};
    // Typing resumed during the wait, so a new timer is armed from the latest edit.
    if (isEditingInProgress())
        return scheduleUserBoundarySync();
    if (m_activeBoundarySyncGeneration)
        return;
    m_activeBoundarySyncGeneration = requestGeneration;
    const QPointer<SyncEngine> self(this);
    auto finished = [self, requestGeneration] {
        // Only the request that still holds the mark may release it, so a late finish can't free a
        // newer one.
        if (self && self->m_activeBoundarySyncGeneration == requestGeneration)
            self->m_activeBoundarySyncGeneration.reset();
    };
    if (m_isStarted)
        return syncNow(userBoundaryRecentSyncSeconds, std::move(finished));
    // Sync is on but not running (a start refused earlier): the user's return starts it.
    start(false);
    // Without a chain nothing would ever call finished, and the mark would block later boundary
    // syncs.
    if (!m_syncChain)
        return finished();
    m_syncChain->whenFinished(std::move(finished));
}

void SyncEngine::syncNow(double minimumInterval, std::function<void()> done)
{
    m_pendingCloudRetry.cancel();
    m_pendingCloudRetry = {};
    m_cloudRetryAttempt = 0;
    const quint64 generation = m_lifecycleGeneration;
    const QPointer<SyncEngine> self(this);
    const SyncPassHandle pass =
        enqueueSyncPass([self, generation, minimumInterval](std::function<void()> passDone) {
            // The interval is judged when the pass runs, not when it is queued, so a sync that
            // completed ahead of it in the queue counts. An interval of 0 never skips.
            if (self->m_lastSyncedAt) {
                const double since =
                    self->m_services.scheduler->clock().now().secondsSince(*self->m_lastSyncedAt);
                if (since >= 0 && since < minimumInterval)
                    return passDone();
            }
            self->runRetryPass(generation, std::move(passDone));
        });
    pass->whenFinished(std::move(done));
}

void SyncEngine::requestFullSync()
{
    if (m_isStarted)
        syncNow(0, [] {});
}
