/*
 * Carries row and column reordering and the moving of a cell range from pointer position to stored
 * result. While the pointer moves, the update methods put the drop target into m_gesture and
 * repaint when it changes. The commit methods read source and target from there, let the model
 * work out the new record and store it if there is one. Each commit ends by clearing its gesture,
 * whether or not anything was stored.
 */
#include "objects/tables/view/FloatingTableView.h"

#include "model/tables/TableEdit.h"
#include "model/tables/TableRangeMove.h"
#include "model/tables/TableReorder.h"
#include "model/values/AssignIfChanged.h"

void FloatingTableView::updateColumnReorderTarget(double x)
{
    QList<double> middles;
    for (const Layout::Header &header : currentLayout().headers)
        middles.append(header.rect.center().x());
    // Columns differ in width, so the drop place is found from the header centres; rows share one
    // height and need just that and the header's.
    const std::optional<qsizetype> target = TableReorder::columnDropIndex(middles, x);
    // With no drop place under the pointer the last target stays, so the marker does not vanish in
    // between.
    if (target && target != m_gesture.columnReorderTargetIndex) {
        m_gesture.columnReorderTargetIndex = target;
        update();
    }
}

void FloatingTableView::updateRowReorderTarget(double y)
{
    const Layout &layout = currentLayout();
    const std::optional<qsizetype> target = TableReorder::rowDropIndex(
        m_record.rows.size(), layout.rowHeight, layout.headerHeight, y);
    if (target && target != m_gesture.rowReorderTargetIndex) {
        m_gesture.rowReorderTargetIndex = target;
        update();
    }
}

void FloatingTableView::updateRangeMoveTarget(const QPointF &point)
{
    // The block's top-left goes to the cell under the pointer, whatever part of the border
    // was grabbed.
    std::optional<TableCellIndex> target;
    for (const Layout::Cell &cell : currentLayout().cells) {
        if (cell.rect.contains(point)) {
            target = TableCellIndex{cell.rowIndex, cell.columnIndex};
            break;
        }
    }
    // Unlike the reorder targets, this one is cleared when the pointer leaves the cells, so
    // letting go there moves nothing.
    if (assignIfChanged(m_gesture.rangeMoveTargetTopLeft, target))
        update();
}

void FloatingTableView::commitColumnReorder()
{
    const std::optional<QUuid> source = m_gesture.reorderSourceColumnID;
    const std::optional<qsizetype> target = m_gesture.columnReorderTargetIndex;
    if (source && target) {
        // An empty result means the model has no move to make, and then no step is committed.
        if (std::optional<TableEdit> moved = TableReorder::column(m_record, *source, *target))
            commitRecord(std::move(moved->record), moved->actionName);
    }
    endReorder(true);
}

void FloatingTableView::commitRowReorder()
{
    const std::optional<QUuid> source = m_gesture.reorderSourceRowID;
    const std::optional<qsizetype> target = m_gesture.rowReorderTargetIndex;
    if (source && target) {
        if (std::optional<TableEdit> moved = TableReorder::row(m_record, *source, *target))
            commitRecord(std::move(moved->record), moved->actionName);
    }
    endReorder(false);
}

void FloatingTableView::commitRangeMove(bool copy)
{
    // The source is kept as a range of IDs and turned into row and column bounds now, against the
    // current record.
    const std::optional<TableRange::Bounds> source =
        m_gesture.rangeMoveSource ? m_gesture.rangeMoveSource->cellBounds(m_record) : std::nullopt;
    const std::optional<TableCellIndex> target = m_gesture.rangeMoveTargetTopLeft;
    if (source && target) {
        if (std::optional<TableRangeMove::Result> moved = TableRangeMove::apply(
                m_record, *source, *target,
                copy ? TableRangeMove::Mode::copy : TableRangeMove::Mode::move)) {
            commitRecord(std::move(moved->edit.record), moved->edit.actionName);
            // The selection follows the block to where it landed, as reported by the move. It is
            // set after the commit, when the record already has the cells in their new places.
            const TableCellBounds landed = moved->landing;
            setSelection(TableSelection::range({makeFocus(landed.firstRow, landed.firstColumn),
                                                makeFocus(landed.lastRow, landed.lastColumn)}));
        }
    }
    endRangeMove();
}

// Clears one kind of reorder and leaves the other's fields alone. The cursor pushed for the
// gesture is popped last.
void FloatingTableView::endReorder(bool column)
{
    if (column) {
        m_gesture.isReorderingColumn = false;
        m_gesture.columnReorderTargetIndex.reset();
        m_gesture.headerDragCandidateColumnID.reset();
        m_gesture.reorderSourceColumnID.reset();
    } else {
        m_gesture.isReorderingRow = false;
        m_gesture.rowReorderTargetIndex.reset();
        m_gesture.rowGutterDragCandidateRowID.reset();
        m_gesture.reorderSourceRowID.reset();
    }
    update();
    updateToolbarVisibility();
    popGestureCursors();
}

// Must run after commitRangeMove has read source and target, since it empties both.
void FloatingTableView::endRangeMove()
{
    m_gesture.rangeMoveInProgress = false;
    m_gesture.rangeMoveSource.reset();
    m_gesture.rangeMoveTargetTopLeft.reset();
    update();
    updateToolbarVisibility();
    popGestureCursors();
}
