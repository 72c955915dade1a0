/*
 * Builds up the text view's selection of floating objects and gives a selected object its
 * footnote. Select All is kept as a flag, a multi-selection as a set of ids, and a single
 * selection in the kind's slot; extending turns the first two forms and the last into one set.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/bridge/NoteUndo.h"
#include "editor/footnotes/FloatingFootnotes.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectView.h"
#include "objects/hosting/FloatingSelection.h"

// The host is tested because this can run while the view has none.
void MirvoTextView::selectAll()
{
    QTextEdit::selectAll();
    m_floatingSelectAllActive = true;
    if (m_floatingObjectHost)
        m_floatingObjectHost->markAllSelected();
}

void MirvoTextView::extendFloatingMultiSelection(const QUuid &id)
{
    FloatingObjectHost &host = floatingObjectHost();
    // Select All and a single selection become members; checklists and tables never join.
    for (const FloatingKind kind : allFloatingKinds) {
        if (!FloatingSelection::joinsMultiSelection(kind))
            continue;
        const FloatingKindSlotBase *slot = host.installedSlot(kind);
        if (!slot)
            continue;
        // The flag names no objects, so the live views are written out as ids before it is
        // cleared.
        if (m_floatingSelectAllActive) {
            for (const FloatingObjectView *view : slot->liveViews())
                m_floatingMultiSelectedIDs.insert(view->objectID());
        }
        if (const auto selected = slot->selectedID())
            m_floatingMultiSelectedIDs.insert(*selected);
    }
    m_floatingSelectAllActive = false;
    for (FloatingKindSlotBase *slot : host.installedSlots())
        slot->setSelectedID(std::nullopt);
    // Toggles the object: with A selected, extending by B gives A and B, and by B again just A.
    // After Select All over A, B and C, extending by B leaves A and C.
    if (!m_floatingMultiSelectedIDs.remove(id))
        m_floatingMultiSelectedIDs.insert(id);
    host.refreshSelectedStates();
    clearFloatingSelectionInOtherNotes();
}

bool MirvoTextView::insertOrOpenFootnoteForSelection()
{
    FloatingObjectHost &host = floatingObjectHost();
    const auto selected = host.selectedObject();
    if (!selected)
        return false;
    const auto &[kind, id] = *selected;
    FloatingKindSlotBase &slot = host.slot(kind);
    // An image needs its view as well; the multi-selection is never consulted.
    if (!slot.carriesFootnotes() || !slot.recordIDs().contains(id) ||
        (kind == FloatingKind::image && !slot.liveView(id)))
        return false;
    if (const auto existing = slot.footnoteOf(id)) {
        // The balloon opens once the command that asked has finished.
        host.scheduleFootnoteBalloon(*existing);
        return true;
    }
    // Making the footnote and tying it to the object share one undo group. The key is used up even
    // if no footnote could be made.
    NoteUndo *history = mirvoUndoManager();
    history->beginGroup();
    if (const auto made = host.footnotes().createFootnote()) {
        slot.setFootnote(id, *made, QStringLiteral("Insert Footnote"));
        host.openFootnoteBalloon(*made);
    }
    history->endGroup();
    return true;
}
