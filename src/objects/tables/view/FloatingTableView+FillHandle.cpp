/*
 * Carries a drag of the fill handle from its moves to the finished fill. updateFillTarget
 * stretches the selection from the source block to the cell under the pointer, and commitFill
 * later reads that selection as the area to fill. Both depend on m_gesture.fillSourceRange being
 * set when the drag begins; without it neither changes anything in the table.
 */
#include "objects/tables/view/FloatingTableView.h"

#include "model/tables/TableEdit.h"
#include "model/tables/TableFill.h"

void FloatingTableView::updateFillTarget(const QPointF &point)
{
    const std::optional<TableRange::Bounds> source =
        m_gesture.fillSourceRange ? m_gesture.fillSourceRange->cellBounds(m_record) : std::nullopt;
    if (!source)
        return;
    // Over the header, the gutter or outside the cells the selection keeps its last reach.
    const TableHitTarget target = hitTarget(point);
    const auto *cell = std::get_if<TableHit::BodyCell>(&target);
    if (!cell)
        return;
    const std::optional<qsizetype> row = m_record.indexOfRow(cell->rowID);
    const std::optional<qsizetype> column = m_record.indexOfColumn(cell->columnID);
    if (!row || !column)
        return;
    // The extent is measured from the original source block, not from the previous reach, so
    // dragging back shrinks the selection again.
    const TableCellIndex extent = TableFill::dragExtent(*source, {*row, *column});
    setSelection(TableSelection::range({makeFocus(source->firstRow, source->firstColumn),
                                        makeFocus(extent.row, extent.column)}));
}

void FloatingTableView::commitFill()
{
    // Taking the source out and clearing the flag come first, so the early return below leaves no
    // drag state behind.
    const std::optional<TableRange> source = std::exchange(m_gesture.fillSourceRange, std::nullopt);
    m_gesture.fillDragInProgress = false;
    const std::optional<TableRange::Bounds> from =
        source ? source->cellBounds(m_record) : std::nullopt;
    // A handle let go without reaching another cell leaves a single cell selected: no step.
    const TableRange *selected = m_selection.selectedRange();
    const std::optional<TableRange::Bounds> to =
        selected ? selected->cellBounds(m_record) : std::nullopt;
    if (!from || !to)
        return;
    TableEdit filled = TableFill::fromBlock(m_record, *from, *to);
    commitRecord(std::move(filled.record), filled.actionName);
}
