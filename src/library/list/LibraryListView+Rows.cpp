/*
 * Keeps row widgets for a stretch of m_items around the visible part. layOutContent gives the
 * content the height of the whole list, so the scroll bar covers notes that have no row;
 * updateRows then drops, makes and places rows. updateRowInputs gives a row its state and the
 * callbacks that lead back into the list, and indexOfRow finds the note behind a widget for the
 * event filter.
 */
#include "library/list/LibraryListView.h"

#include "library/list/LibraryListRow.h"
#include "model/library/LibraryListSelection.h"
#include "model/library/LibrarySelection.h"

#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <cmath>

// Rows are made for the notes within one viewport height above and below the visible part and
// dropped beyond it, each kept under its note's identifier while it stays near.
void LibraryListView::updateRows(bool refreshInputs)
{
    const int viewportHeight = m_scrollArea->viewport()->height();
    const int top = m_scrollArea->verticalScrollBar()->value();
    // With a viewport 520 high scrolled to 1040, first is 520 / 52 = 10 and last is 2080 / 52 =
    // 40. An empty list gives last = -1, so the loop below makes nothing.
    const qsizetype first = std::max<qsizetype>(
        0, qsizetype(std::floor(double(top - viewportHeight) / LibraryListRow::rowHeight)));
    const qsizetype last = std::min<qsizetype>(m_items.size() - 1,
                                               (top + 2 * viewportHeight) / LibraryListRow::rowHeight);

    if (m_press && !m_indexByID.contains(m_press->id))
        m_press.reset();
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        const qsizetype index = m_indexByID.value(it.key(), -1);
        // A pressed row stays even when scrolled out of range, so that its release or the start of
        // a drag still reaches it.
        const bool pressed = m_press && m_press->id == it.key();
        const bool dragging = m_dragSourceID == it.key();
        if (index >= 0 && (pressed || dragging || (index >= first && index <= last))) {
            ++it;
            continue;
        }
        // Hidden at once, since the deferred delete would leave it on screen a little longer.
        it.value()->hide();
        if (dragging) { // dropped once the drag ends
            ++it;
            continue;
        }
        // It may be inside its own event handler (a click that changed the items).
        it.value()->deleteLater();
        it = m_rows.erase(it);
    }
    const int width = m_content->width();
    for (qsizetype index = first; index <= last; ++index) {
        const QUuid &id = m_items[index].id;
        LibraryListRow *row = m_rows.value(id);
        const bool isNew = !row;
        if (isNew) {
            row = makeRow();
            m_rows.insert(id, row);
        }
        // Plain scrolling passes false, so rows that stay are only placed again. Rows kept outside
        // the range by a press or drag are not refreshed here.
        if (isNew || refreshInputs)
            updateRowInputs(*row, index);
        row->setGeometry(0, int(index) * LibraryListRow::rowHeight, width, LibraryListRow::rowHeight);
        if (isNew)
            row->show();
    }
}

void LibraryListView::layOutContent()
{
    // 100 notes make the content 5200 high; the header adds nothing, as it lies outside the scroll
    // area. Shrinking the content can move the scroll bar, so the viewport is recorded after it.
    m_content->resize(m_scrollArea->viewport()->width(),
                      int(m_items.size()) * LibraryListRow::rowHeight);
    recordViewport();
    updateRows(true);
}

LibraryListRow *LibraryListView::makeRow()
{
    auto *row = new LibraryListRow(m_content);
    row->setFocusPolicy(Qt::NoFocus);
    row->setAcceptDrops(bool(m_actions.reorder));
    // The filter brings the row's events to handleRowEvent before the row handles them.
    row->installEventFilter(this);
    return row;
}

void LibraryListView::updateRowInputs(LibraryListRow &row, qsizetype index)
{
    const LibraryItem &item = m_items[index];
    // The callbacks hold the identifier and not the index, which goes stale when the items change.
    const QUuid id = item.id;
    LibraryListRowInputs inputs;
    inputs.item = item;
    inputs.sortKey = m_sortKey;
    inputs.isSelected = m_selection.contains(id);
    inputs.selectMode = m_selectMode;
    inputs.isDropTarget = m_dropTargetID == id;
    inputs.isDark = m_isDark;
    inputs.a11yActions = rowActions(item, index);
    inputs.onClick = [this, id] {
        handleClick(id);
    };
    inputs.onOpen = [this, id] {
        openRow(id);
    };
    inputs.fillActionsMenu = [this, id](QMenu &menu) {
        if (m_actions.fillActionsMenu)
            m_actions.fillActionsMenu(
                menu, LibraryListSelection::actedOn(m_selection.selection(), displayedIDs(), id));
    };
    row.setInputs(std::move(inputs));
}

std::optional<qsizetype> LibraryListView::indexOfRow(const QObject *row) const
{
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it)
        if (it.value() == row) {
            const qsizetype index = m_indexByID.value(it.key(), -1);
            return index < 0 ? std::nullopt : std::optional(index);
        }
    return std::nullopt;
}
