#pragma once

#include <QtCore/QList>
#include <functional>

class QObject;
class Scheduler;

// The reports of an inline list's replacements on their way to the editor bridge: each goes
// with its own list, in order, one per later turn of the main loop, or all at once when the
// note is flushed. While any wait, the note record holds an older list than the controller.
class PendingReports
{
public:
    bool isEmpty() const { return m_reports.isEmpty(); }
    // Delivery is posted on `scheduler` for `context`'s lifetime.
    void post(Scheduler &scheduler, QObject *context, std::function<void()> report);
    void deliverAll();

private:
    QList<std::function<void()>> m_reports;
};
