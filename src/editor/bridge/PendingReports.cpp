/*
 * Queues reports and runs them first in, first out.
 */
#include "editor/bridge/PendingReports.h"

#include "platform/time/Scheduler.h"

void PendingReports::post(Scheduler &scheduler, QObject *context, std::function<void()> report)
{
    m_reports.append(std::move(report));
    scheduler.post(context, [this] {
        // deliverAll() may have emptied the queue before this posted call runs.
        if (!m_reports.isEmpty())
            m_reports.takeFirst()();
    });
}

void PendingReports::deliverAll()
{
    while (!m_reports.isEmpty())
        m_reports.takeFirst()();
}
