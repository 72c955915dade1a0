#include "sync/SyncEngine.h"

#include "platform/time/Scheduler.h"

void SyncEngine::requestRemoteFetch()
{
    if (!m_isStarted)
        return;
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

void SyncEngine::pullAndFollowUp(quint64, FetchMode, bool, bool, std::function<void(bool)> done)
{
    // Records are not fetched, merged or uploaded yet: a pass ends after its checks.
    done(false);
}
