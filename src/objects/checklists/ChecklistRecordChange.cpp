/*
 * Looks up the panel for a stored record and applies the record there, the one path that undo and
 * redo share.
 */
#include "objects/checklists/ChecklistRecordChange.h"

#include "objects/checklists/ChecklistHosting.h"
#include "objects/checklists/ChecklistPanelReach.h"

ChecklistRecordChange::ChecklistRecordChange(ChecklistHosting &hosting, FloatingChecklist before,
                                             FloatingChecklist after, QString actionName)
    : m_hosting(&hosting), m_before(std::move(before)), m_after(std::move(after)),
      m_actionName(std::move(actionName))
{}

void ChecklistRecordChange::put(const FloatingChecklist &record)
{
    // The QPointer turns null when the hosting object is destroyed, which then counts the same as
    // a missing panel.
    FloatingChecklistView *panel = m_hosting ? m_hosting->panel(record.id) : nullptr;
    setObsolete(!panel);
    if (panel)
        applyChecklistPanelRecord(
            *panel, record, m_actionName.isEmpty() ? std::nullopt : std::optional(m_actionName));
}
