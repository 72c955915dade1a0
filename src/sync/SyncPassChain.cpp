/*
 * Holds callbacks until a pass finishes, then runs each once in the order added.
 */
#include "sync/SyncPassChain.h"

void SyncPass::whenFinished(std::function<void()> then)
{
    if (m_finished)
        then();
    else
        m_waiters.append(std::move(then));
}

void SyncPass::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    // Taken into a local list first, so a waiter may release the pass without breaking the loop.
    const QList<std::function<void()>> waiters = std::exchange(m_waiters, {});
    for (const auto &waiter : waiters)
        waiter();
}
