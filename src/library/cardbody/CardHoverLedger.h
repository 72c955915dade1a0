#pragma once

#include <QtCore/QHash>
#include <QtCore/QUuid>
#include <functional>

// One body's hover reports: counts entries per identity and reports only the first entry and
// the last exit, so every (identity, true) is followed by exactly one (identity, false).
class CardHoverLedger
{
public:
    using Report = std::function<void(const QUuid &identity, bool inside)>;

    void setReport(Report report);
    void enter(const QUuid &identity);
    void leave(const QUuid &identity);
    // Every identity still inside leaves, as when the body goes.
    void leaveAll();
    bool isInside(const QUuid &identity) const { return m_counts.contains(identity); }

private:
    Report m_report;
    QHash<QUuid, int> m_counts;
};
