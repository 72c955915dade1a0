#pragma once

#include <QtCore/QHash>
#include <QtCore/QUuid>
#include <functional>

// One body's hover reports: counts entries per identity and reports only the first entry and
// the last exit, so every (identity, true) is followed by exactly one (identity, false). The
// exit goes to the report that heard the entry, even when the report has changed since.
class CardHoverLedger
{
public:
    using Report = std::function<void(const QUuid &identity, bool inside)>;

    void setReport(Report report);
    void enter(const QUuid &identity);
    void leave(const QUuid &identity);
    // Every identity still inside leaves, as when the body goes.
    void leaveAll();

private:
    struct Entry
    {
        int count = 0;
        Report report;
    };

    Report m_report;
    QHash<QUuid, Entry> m_entries;
};
