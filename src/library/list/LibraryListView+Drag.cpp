/*
 * Handles what the list learns through event filters: size changes of the viewport, and mouse,
 * drag, drop and context-menu events of the rows. eventFilter finds out who was watched and
 * handleRowEvent what happened. A left press is remembered in m_press and becomes a drag once the
 * pointer has moved far enough; a drop turns its text back into identifiers and hands them to the
 * owner's reorder. The row under a drag is held in m_dropTargetID, which rows see when
 * updateRows(true) gives them fresh inputs.
 */
#include "library/list/LibraryListView.h"

#include "library/list/LibraryDragPreview.h"
#include "library/list/LibraryListRow.h"
#include "model/library/LibraryDragPayload.h"
#include "model/library/LibraryListSelection.h"
#include "model/library/LibrarySelection.h"
#include "widgets/input/DragDistance.h"
#include "widgets/input/DropAnswer.h"

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtGui/QDrag>
#include <QtGui/QDragEnterEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>

bool LibraryListView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scrollArea->viewport()) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            layOutContent();
        return false;
    }
    if (const auto index = indexOfRow(watched))
        return handleRowEvent(*index, *event);
    return false;
}

bool LibraryListView::handleRowEvent(qsizetype index, QEvent &event)
{
    // A copy, because reordering or the drag's event loop can lead to setItems, which replaces
    // m_items while this identifier is still in use.
    const QUuid id = m_items[index].id;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: { // a quick second press arrives as a double-click
        const auto &mouse = static_cast<const QMouseEvent &>(event);
        if (mouse.button() == Qt::LeftButton)
            m_press = Press{id, mouse.position().toPoint()};
        // Not consumed, so the row still gets the press and can make a click of it.
        return false;
    }
    case QEvent::MouseButtonRelease:
        m_press.reset();
        return false;
    case QEvent::MouseMove: {
        const auto &mouse = static_cast<const QMouseEvent &>(event);
        if (!m_press || m_press->id != id || !mouse.buttons().testFlag(Qt::LeftButton) ||
            !DragDistance::reached(m_press->position, mouse.position().toPoint()))
            return false;
        // Cleared before the drag starts: the drag takes over the mouse, so the row may see no
        // release, and a leftover press would keep the row alive in updateRows.
        m_press.reset();
        startDrag(index);
        return true;
    }
    case QEvent::ContextMenu:
        showActionsMenu(index, static_cast<const QContextMenuEvent &>(event).globalPos());
        return true;
    case QEvent::DragEnter: {
        auto &drag = static_cast<QDragEnterEvent &>(event);
        // Text is enough to be let in; whether it holds identifiers is only found out in
        // handleDrop.
        if (!m_actions.reorder || !drag.mimeData()->hasText()) {
            drag.ignore();
            return true;
        }
        drag.acceptProposedAction();
        updateDropTarget(true, id);
        return true;
    }
    case QEvent::DragMove:
        static_cast<QDragMoveEvent &>(event).acceptProposedAction();
        return true;
    case QEvent::DragLeave:
        updateDropTarget(false, id);
        return true;
    case QEvent::Drop: {
        auto &drop = static_cast<QDropEvent &>(event);
        answerDrop(drop, handleDrop(*drop.mimeData(), id));
        return true;
    }
    default:
        return false;
    }
}

void LibraryListView::startDrag(qsizetype index)
{
    const LibraryItem item = m_items[index];
    const QList<QUuid> ids =
        LibraryListSelection::actedOn(m_selection.selection(), displayedIDs(), item.id);
    auto *data = new QMimeData;
    data->setText(makeLibraryDragPayload(ids));
    auto *drag = new QDrag(this);
    // The preview shows a count above 1 only when the dragged row is itself selected: a selected
    // row with three identifiers shows 3, an unselected one shows 1.
    drag->setMimeData(data);
    const QPixmap preview = LibraryDragPreview::render(
        item, int(m_selection.contains(item.id) ? std::max<qsizetype>(1, ids.size()) : 1), m_isDark,
        devicePixelRatioF());
    drag->setPixmap(preview);
    // Centres the preview under the pointer in device-independent units: a pixmap 400 pixels wide
    // at ratio 2 measures 200, so the hot spot is at 100.
    drag->setHotSpot(QPoint(qRound(preview.deviceIndependentSize().width() / 2),
                            qRound(preview.deviceIndependentSize().height() / 2)));
    // exec() returns only when the drag is over, and the list may be destroyed meanwhile; the
    // guarded pointer tells, before any member is touched.
    const QPointer<LibraryListView> self(this);
    m_dragSourceID = item.id;
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    if (!self)
        return;
    m_dragSourceID.reset();
    // With the source identifier cleared, a dragged row that has left the range or lost its note
    // can now be dropped.
    updateRows(false);
}

void LibraryListView::updateDropTarget(bool isTargeted, const QUuid &id)
{
    if (!m_actions.reorder)
        return;
    if (isTargeted)
        m_dropTargetID = id;
    else if (m_dropTargetID == id)
        m_dropTargetID.reset(); // leaving a row after entering the next keeps the next
    updateRows(true);
}

bool LibraryListView::handleDrop(const QMimeData &data, const QUuid &target)
{
    // A drop comes in place of a leave, so the indicator is cleared here, also when the drop is
    // then refused.
    m_dropTargetID.reset();
    updateRows(true);
    if (!m_actions.reorder)
        return false;
    // The notes in the order they were dragged, each once.
    QList<QUuid> ids;
    QSet<QUuid> seen;
    for (const QUuid &id : parseLibraryDragPayloads({data.text()}))
        if (!seen.contains(id)) {
            seen.insert(id);
            ids.append(id);
        }
    // Dragged notes can't be placed before one of themselves, so dropping A and B onto B changes
    // nothing.
    if (ids.isEmpty() || seen.contains(target))
        return false;
    m_actions.reorder(ids, target);
    return true;
}

void LibraryListView::showActionsMenu(qsizetype index, const QPoint &globalPosition)
{
    if (!m_actions.fillActionsMenu)
        return;
    if (m_menu)
        m_menu->close();
    const QList<QUuid> ids =
        LibraryListSelection::actedOn(m_selection.selection(), displayedIDs(), m_items[index].id);
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    m_actions.fillActionsMenu(*menu, ids);
    // An empty menu is not shown and so would not close, which is what deletes the others; it is
    // deleted by hand.
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    m_menu = menu;
    menu->popup(globalPosition);
}
