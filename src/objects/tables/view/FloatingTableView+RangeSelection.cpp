/*
 * Builds range selections for whole rows, whole columns and pointer drags. A range is an anchor
 * and a far end, both given as body cells by ID; extending keeps the anchor of the current range
 * and moves the far end.
 */
#include "objects/tables/view/FloatingTableView.h"

std::optional<TableFocus> FloatingTableView::selectionAnchor() const
{
    const std::optional<TableRange> body = formatTargetRange();
    return body ? std::optional(body->anchor) : std::nullopt;
}

void FloatingTableView::selectRow(const QUuid &rowID, bool extending)
{
    if (m_record.columns.isEmpty() || !m_record.indexOfRow(rowID))
        return;
    const QUuid first = m_record.columns.first().id;
    const std::optional<TableFocus> anchor = extending ? selectionAnchor() : std::nullopt;
    // Extending from an anchor in row 2 to row 5 selects rows 2 to 5 over all columns. Without an
    // anchor the range starts and ends in the clicked row.
    const QUuid startRow = anchor && anchor->rowID ? *anchor->rowID : rowID;
    setSelection(TableSelection::range(
        {TableFocus::body(startRow, first), TableFocus::body(rowID, m_record.columns.last().id)}));
}

void FloatingTableView::selectColumn(const QUuid &columnID, bool extending)
{
    if (m_record.rows.isEmpty())
        return;
    const QUuid first = m_record.rows.first().id;
    const std::optional<TableFocus> anchor = extending ? selectionAnchor() : std::nullopt;
    const QUuid startColumn = anchor ? anchor->columnID : columnID;
    setSelection(TableSelection::range(
        {TableFocus::body(first, startColumn), TableFocus::body(m_record.rows.last().id, columnID)}));
}

void FloatingTableView::extendRangeSelection(const TableFocus &anchor, const QPointF &point)
{
    const TableHitTarget target = hitTarget(point);
    // Off the body cells, for example over the header, the last range stays as it was.
    if (const auto *cell = std::get_if<TableHit::BodyCell>(&target))
        setSelection(TableSelection::range({anchor, TableFocus::body(cell->rowID, cell->columnID)}));
}
