/*
 * Creates the checklist controller on first request; reading the checklists before that gives an
 * empty list and creates nothing.
 */
#include "editor/MirvoTextView.h"

#include "editor/inline/ChecklistController.h"

ChecklistController &MirvoTextView::checklistController()
{
    if (!m_checklistController)
        m_checklistController = std::make_unique<ChecklistController>(*this);
    return *m_checklistController;
}

QList<InlineChecklist> MirvoTextView::inlineChecklists() const
{
    return m_checklistController ? m_checklistController->checklists() : QList<InlineChecklist>();
}
