#include "library/cardbody/CardHoverLedger.h"

void CardHoverLedger::setReport(Report report)
{
    m_report = std::move(report);
}

void CardHoverLedger::enter(const QUuid &identity)
{
    if (++m_counts[identity] == 1 && m_report)
        m_report(identity, true);
}

void CardHoverLedger::leave(const QUuid &identity)
{
    const auto count = m_counts.find(identity);
    if (count == m_counts.end())
        return;
    if (--*count > 0)
        return;
    m_counts.erase(count);
    if (m_report)
        m_report(identity, false);
}

void CardHoverLedger::leaveAll()
{
    const QList<QUuid> inside = m_counts.keys();
    m_counts.clear();
    if (!m_report)
        return;
    for (const QUuid &identity : inside)
        m_report(identity, false);
}
