/*
 * Keeps work in an unsorted list and picks the earliest entry each time the clock is moved. An
 * entry's due time is fixed on the manual monotonic clock when it is scheduled, so the clock's
 * sleep() brings no work nearer.
 */
#include "platform/time/ManualScheduler.h"

#include "platform/time/ScheduledWorkItem.h"

#include <algorithm>

struct ManualScheduler::Entry
{
    Clock::Instant due;
    quint64 sequence;
    std::shared_ptr<ScheduledWorkItem> item;

    bool runsBefore(const Entry &other) const
    {
        return due != other.due ? due < other.due : sequence < other.sequence;
    }
};

ManualScheduler::ManualScheduler(Date wallTime) : m_clock(wallTime) {}

ManualScheduler::~ManualScheduler() = default;

ScheduledWork ManualScheduler::schedule(Clock::Duration delay, QObject *context,
                                        std::function<void()> work)
{
    auto item = std::make_shared<ScheduledWorkItem>(context, std::move(work));
    // A negative delay counts as none; the work still waits for the next advance().
    const Clock::Instant due = m_clock.monotonicNow() + std::max(delay, Clock::Duration{});
    m_entries.append({due, m_nextSequence++, item});
    return ScheduledWork(std::move(item));
}

void ManualScheduler::advance(Clock::Duration by)
{
    const Clock::Instant target = m_clock.monotonicNow() + by;
    for (;;) {
        // Cancelled work and work whose context has gone leave the list here. This is repeated on
        // every pass, since the item just run may have cancelled others.
        m_entries.removeIf([](const Entry &entry) { return !entry.item->isPending(); });
        const auto next =
            std::min_element(m_entries.begin(), m_entries.end(),
                             [](const Entry &a, const Entry &b) { return a.runsBefore(b); });
        if (next == m_entries.end() || next->due > target)
            break;
        // Copied and erased before it runs, because the work may schedule more and so change the
        // list.
        const Entry entry = *next;
        m_entries.erase(next);
        if (entry.due > m_clock.monotonicNow())
            m_clock.advance(entry.due - m_clock.monotonicNow());
        entry.item->run();
    }
    // Covers what is left of the step: advancing by 10 s with work due at 3 s and 7 s stops at
    // both, then moves the last 3 s.
    m_clock.advance(target - m_clock.monotonicNow());
}

qsizetype ManualScheduler::pendingCount() const
{
    return std::count_if(m_entries.begin(), m_entries.end(),
                         [](const Entry &entry) { return entry.item->isPending(); });
}
