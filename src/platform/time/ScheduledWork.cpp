/*
 * Handles forward to a shared item, which ends once, by running or by being cancelled.
 */
#include "platform/time/ScheduledWork.h"

#include "platform/time/ScheduledWorkItem.h"

void ScheduledWork::cancel()
{
    if (m_item)
        m_item->cancel();
}

bool ScheduledWork::isPending() const
{
    return m_item && m_item->isPending();
}

ScheduledWorkItem::ScheduledWorkItem(QObject *context, std::function<void()> work)
    : m_context(context), m_work(std::move(work))
{
    Q_ASSERT(context);
}

bool ScheduledWorkItem::isPending() const
{
    return !m_finished && m_context;
}

void ScheduledWorkItem::cancel()
{
    if (m_finished)
        return;
    m_finished = true;
    m_work = nullptr;
    // Moved to a local first: the main thread scheduler's hook clears m_cancelHook while it is
    // itself running.
    if (auto hook = std::exchange(m_cancelHook, nullptr))
        hook();
}

void ScheduledWorkItem::run()
{
    if (m_finished)
        return;
    m_finished = true;
    m_cancelHook = nullptr;
    // Taken out of the item, so the captures are released when this call returns.
    const auto work = std::exchange(m_work, nullptr);
    if (m_context && work)
        work();
}
