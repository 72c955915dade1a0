#pragma once

#include <QtCore/QPointer>
#include <functional>

// One piece of scheduled work, shared between its handles and the scheduler that runs it.
// The work runs at most once, and never after its context object is gone.
class ScheduledWorkItem
{
public:
    ScheduledWorkItem(QObject *context, std::function<void()> work);

    bool isPending() const;
    void cancel();
    // Runs the work if it is still pending; the work and its captures are released either way.
    void run();
    // Called once when the item is cancelled, so the scheduler can drop its timer.
    void setCancelHook(std::function<void()> hook) { m_cancelHook = std::move(hook); }

private:
    QPointer<QObject> m_context;
    std::function<void()> m_work;
    std::function<void()> m_cancelHook;
    bool m_finished = false;
};
