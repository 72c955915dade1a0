/*
 * Turns overlapping entries into one report pair per identity: two enters and two leaves give one
 * true and one false.
 */
#include "library/cardbody/CardHoverLedger.h"

void CardHoverLedger::setReport(Report report)
{
    m_report = std::move(report);
}

// Reports are called through copies: a report may change the body, this ledger's report
// included.
void CardHoverLedger::enter(const QUuid &identity)
{
    Entry &entry = m_entries[identity];
    if (++entry.count > 1)
        return;
    entry.report = m_report;
    if (const Report report = entry.report)
        report(identity, true);
}

void CardHoverLedger::leave(const QUuid &identity)
{
    const auto entry = m_entries.find(identity);
    if (entry == m_entries.end())
        return;
    if (--entry->count > 0)
        return;
    // Moved out and erased before the call, so a report that enters the same identity again starts
    // a fresh count.
    const Report report = std::move(entry->report);
    m_entries.erase(entry);
    if (report)
        report(identity, false);
}

void CardHoverLedger::leaveAll()
{
    // The table is emptied first, so a leave arriving during or after these reports finds no entry
    // and does nothing.
    const QHash<QUuid, Entry> inside = std::exchange(m_entries, {});
    for (auto entry = inside.cbegin(); entry != inside.cend(); ++entry) {
        if (entry->report)
            entry->report(entry.key(), false);
    }
}
