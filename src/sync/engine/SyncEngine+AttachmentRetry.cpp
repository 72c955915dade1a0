/*
 * Holds back attachments until their retry time, using one timer for the earliest of them. When it
 * fires it requests a push pass.
 */
#include "sync/SyncEngine.h"

#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"

#include <algorithm>

bool SyncEngine::isAttachmentDue(const QUuid &id, Date now) const
{
    const auto retry = m_attachmentRetryAfter.constFind(id);
    if (retry == m_attachmentRetryAfter.cend())
        return true;
    const double ahead = retry->secondsSince(now);
    // A time further ahead than attachmentRetrySeconds, as after the clock went back, counts as
    // due, so the attachment does not wait out the clock change.
    return ahead <= 0 || ahead > attachmentRetrySeconds;
}

bool SyncEngine::hasAttachmentAwaitingRetry() const
{
    const QSet<QUuid> &dirty = m_services.store->syncBookkeeping().dirtyAttachmentIDs;
    for (auto retry = m_attachmentRetryAfter.cbegin(); retry != m_attachmentRetryAfter.cend(); ++retry)
        if (dirty.contains(retry.key()))
            return true;
    return false;
}

void SyncEngine::scheduleAttachmentRetry()
{
    // The old timer goes first, even if no new one follows, so at most one is pending.
    m_pendingAttachmentRetry.cancel();
    m_pendingAttachmentRetry = {};
    const QSet<QUuid> &dirty = m_services.store->syncBookkeeping().dirtyAttachmentIDs;
    // Attachments that are no longer dirty need no retry and must not set the earliest time.
    m_attachmentRetryAfter.removeIf([&](const auto &retry) { return !dirty.contains(retry.key()); });
    if (!m_isStarted || m_attachmentRetryAfter.isEmpty())
        return;
    const Date earliest = *std::min_element(m_attachmentRetryAfter.cbegin(), m_attachmentRetryAfter.cend());
    const Date now = m_services.scheduler->clock().now();
    // Waits at least one second: a time 5 seconds past gives 1, a time 40 seconds ahead gives 40.
    const double delay = std::max(1.0, earliest.secondsSince(now));
    const quint64 generation = m_lifecycleGeneration;
    m_pendingAttachmentRetry =
        m_services.scheduler->schedule(Clock::seconds(delay), this, [this, generation] {
            if (!isLive(generation))
                return;
            m_pendingAttachmentRetry = {};
            requestPushPass();
        });
}
