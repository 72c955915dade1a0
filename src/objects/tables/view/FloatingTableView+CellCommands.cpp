#include "objects/tables/view/FloatingTableView.h"

#include "model/tables/TableCellClearing.h"
#include "model/tables/TableCellFormatting.h"
#include "model/tables/TableEdit.h"
#include "model/tables/TableFill.h"

void FloatingTableView::commitTableEdit(const std::optional<TableEdit> &edit)
{
    if (edit)
        commitRecord(edit->record, edit->actionName);
}

void FloatingTableView::clearCells(const TableRange &range)
{
    if (const std::optional<TableRange::Bounds> bounds = range.cellBounds(m_record))
        commitTableEdit(TableCellClearing::cells(m_record, *bounds));
}

void FloatingTableView::clearCell(const QUuid &rowID, const QUuid &columnID)
{
    commitTableEdit(TableCellClearing::cell(m_record, rowID, columnID));
}

void FloatingTableView::fillDown()
{
    const TableRange *range = m_selection.selectedRange();
    if (const auto bounds = range ? range->cellBounds(m_record) : std::nullopt)
        commitTableEdit(TableFill::down(m_record, *bounds));
}

void FloatingTableView::fillRight()
{
    const TableRange *range = m_selection.selectedRange();
    if (const auto bounds = range ? range->cellBounds(m_record) : std::nullopt)
        commitTableEdit(TableFill::right(m_record, *bounds));
}

void FloatingTableView::applyCellFormat(const std::optional<TableCellFormat> &format)
{
    const std::optional<TableRange> target = formatTargetRange();
    if (const auto bounds = target ? target->cellBounds(m_record) : std::nullopt)
        commitTableEdit(TableCellFormatting::apply(m_record, *bounds, format));
}

std::optional<TableCellFormat> FloatingTableView::focusedCellFormat() const
{
    const std::optional<TableFocus> active = focus();
    const TableCell *cell = active ? storedCell(*active) : nullptr;
    return cell ? cell->format : std::nullopt;
}
