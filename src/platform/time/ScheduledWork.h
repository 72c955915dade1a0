#pragma once

#include <memory>

class ScheduledWorkItem;

// A handle on work given to a Scheduler. Copies address the same item; dropping every handle
// does not cancel it.
class ScheduledWork
{
public:
    ScheduledWork() = default;
    explicit ScheduledWork(std::shared_ptr<ScheduledWorkItem> item) : m_item(std::move(item)) {}

    // The work will not run; cancelling finished or empty work does nothing.
    void cancel();
    // Not yet run, not cancelled, and its context object still alive.
    bool isPending() const;

private:
    std::shared_ptr<ScheduledWorkItem> m_item;
};
