/*
 * Passes a change of the note's font or colours on to the views already on the note. Tables are
 * laid out again, checklists are told of the change, and contact cards and link previews are only
 * repainted.
 */
#include "objects/tables/TableHosting.h"

#include "objects/checklists/ChecklistAppearance.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/tables/view/FloatingTableView.h"

void TableHosting::refreshFloatingTableAppearance()
{
    for (FloatingObjectView *view : m_slot.liveViews())
        static_cast<FloatingTableView *>(view)->relayout();
    // Runs once after all tables are laid out, so the text wraps round their resulting frames.
    m_host.updateFloatingExclusionPaths();
}

void TableHosting::refreshFloatingChecklistAppearance()
{
    for (FloatingObjectView *view : m_host.slot(FloatingKind::checklist).liveViews()) {
        // A view without ChecklistAppearance is just repainted.
        if (auto *checklist = dynamic_cast<ChecklistAppearance *>(view)) {
            checklist->noteAppearanceDidChange();
        }
        view->update();
    }
}

void TableHosting::refreshFloatingObjectAppearance()
{
    refreshFloatingTableAppearance();
    refreshFloatingChecklistAppearance();
    for (const FloatingKind kind : {FloatingKind::contactCard, FloatingKind::linkPreview})
        for (FloatingObjectView *view : m_host.slot(kind).liveViews())
            view->update();
}
