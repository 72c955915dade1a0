#include "windows/window/NoteRootView.h"

#include "windows/manager/NoteViewModel.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/chrome/PeekEdgeGlyphPair.h"
#include "windows/services/StackServices.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMenu>

void NoteRootView::returnToStack()
{
    if (m_model)
        m_manager.stack().returnPeekedNoteIfOut(m_model->id());
}

void NoteRootView::closeFromPeekEdge()
{
    if (!m_model)
        return;
    const QUuid id = m_model->id();
    // The tour waits for its own step on this note.
    if (m_manager.isTourTargetNote(id))
        return;
    if (!m_manager.stack().peekedOutState(id).value_or(false)) {
        closeNoteSoon();
        return;
    }
    m_manager.closeContextPopover(id);
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("peeked-note-close-menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<NoteWindowManager> manager(&m_manager);
    menu->addAction(tr("Remove from Stack"), menu, [manager, id] {
        if (manager)
            manager->stack().removeFromStack(id);
    });
    menu->addAction(tr("Close Note"), menu, [this] { closeNoteSoon(); });
    const QAbstractButton *close = m_peekEdgePair ? m_peekEdgePair->closeButton() : nullptr;
    const QWidget *pair = m_peekEdgePair ? static_cast<const QWidget *>(m_peekEdgePair) : this;
    const QWidget *anchor = close && close->isVisible() ? close : pair;
    menu->popup(anchor->mapToGlobal(QPoint(0, anchor->height())));
}
