/*
 * Computes where the table's parts lie, from the card and caption to selection, badges and
 * handles, and translates between focuses, record indexes and layout cells. Rectangles come from a
 * Layout, either passed in or taken from currentLayout(), while contents and order come from
 * m_record. The two can differ for a moment after a change, so cells are matched by id and a part
 * that cannot be found yields no rectangle.
 */
#include "objects/tables/view/FloatingTableView.h"

#include "model/tables/TableCellLookup.h"
#include "objects/tables/cells/FloatingTableCellEditor.h"

namespace {

constexpr double fillHandleSide = 7;
constexpr double badgeEndInset = 10;
constexpr double tableBadgeGap = 8;

// The record's index of a layout cell's row and column: the layout's own while the two agree
// (always, but for a record changed since), else found by id.
std::optional<qsizetype> recordRowIndex(const FloatingTable &table, const TableLayout::Cell &cell)
{
    // The bound is tested before the access, because a record that has lost rows may be shorter
    // than the layout. Comparing ids catches a row that has moved to another index.
    if (cell.rowIndex < table.rows.size() && table.rows[cell.rowIndex].id == cell.rowID)
        return cell.rowIndex;
    return table.indexOfRow(cell.rowID);
}

std::optional<qsizetype> recordColumnIndex(const FloatingTable &table,
                                           const TableLayout::Cell &cell)
{
    if (cell.columnIndex < table.columns.size() &&
        table.columns[cell.columnIndex].id == cell.columnID)
        return cell.columnIndex;
    return table.indexOfColumn(cell.columnID);
}

} // namespace

// The card is the layout's height without the caption band. The band also counts while an empty
// caption is being edited; captionRect tests the same condition, so the two must change together.
QRectF FloatingTableView::cardRect(const Layout &layout) const
{
    const bool captionBand = m_isEditingCaption || !m_record.caption.value_or(QString()).isEmpty();
    const double height = layout.totalSize.height() - (captionBand ? Layout::captionBandHeight : 0);
    return {0, 0, frame().width(), std::max(height, 0.0)};
}

// Finds the focused cell's rectangle in the given layout, where cellRect searches the current one
// for any focus.
std::optional<QRectF> FloatingTableView::focusRect(const Layout &layout) const
{
    const std::optional<TableFocus> active = focus();
    if (!active)
        return std::nullopt;
    if (active->isHeader) {
        for (const Layout::Header &header : layout.headers)
            if (header.columnID == active->columnID)
                return header.rect;
        return std::nullopt;
    }
    if (!active->rowID)
        return std::nullopt;
    for (const Layout::Cell &cell : layout.cells)
        if (cell.rowID == *active->rowID && cell.columnID == active->columnID)
            return cell.rect;
    return std::nullopt;
}

std::optional<QRectF> FloatingTableView::selectionRect(const Layout &layout) const
{
    const TableRange *range = m_selection.selectedRange();
    // Without a range, a single focused cell stands for the selection.
    if (!range)
        return m_selection.focusedCell() ? focusRect(layout) : std::nullopt;
    const std::optional<TableRange::Bounds> bounds = range->cellBounds(m_record);
    if (!bounds)
        return std::nullopt;
    QRectF united;
    // Bounds are inclusive record indexes, so layout cells are mapped to the record before the
    // test. Rows 1 to 2 and columns 0 to 1 unite the rectangles of up to four cells. A null
    // rectangle means that none has matched yet.
    for (const Layout::Cell &cell : layout.cells) {
        const std::optional<qsizetype> row = recordRowIndex(m_record, cell);
        const std::optional<qsizetype> column = recordColumnIndex(m_record, cell);
        if (row && column && *row >= bounds->firstRow && *row <= bounds->lastRow &&
            *column >= bounds->firstColumn && *column <= bounds->lastColumn)
            united = united.isNull() ? cell.rect : united.united(cell.rect);
    }
    if (united.isNull())
        return std::nullopt;
    return united;
}

// There is no handle while the table is unselected, a cell is being edited or just a header cell
// has the focus.
std::optional<QRectF> FloatingTableView::fillHandleRect(const Layout &layout) const
{
    if (!isSelected() || m_activeEditor)
        return std::nullopt;
    const TableFocus *cell = m_selection.focusedCell();
    if (!m_selection.selectedRange() && !(cell && !cell->isHeader))
        return std::nullopt;
    const std::optional<QRectF> selected = selectionRect(layout);
    if (!selected)
        return std::nullopt;
    // Centres the square on the selection's bottom right corner: for right 200 and bottom 90 it
    // starts at 196.5, 86.5 and is 7 wide.
    return QRectF(selected->right() - fillHandleSide / 2, selected->bottom() - fillHandleSide / 2,
                  fillHandleSide, fillHandleSide);
}

QRectF FloatingTableView::captionRect(const QRectF &card) const
{
    // An empty rectangle stands for no caption.
    if (!m_isEditingCaption && m_record.caption.value_or(QString()).isEmpty())
        return {};
    return {card.left(), card.bottom() + Layout::captionGap, card.width(),
            Layout::captionLineHeight};
}

// Sits at the right end of the badge bar, centred on its height. With the bar's right edge at 300,
// the badge ends at 290.
std::optional<QRectF> FloatingTableView::footnoteBadgeRect() const
{
    const std::optional<QRectF> bar = currentLayout().badgeBarRect;
    if (!m_footnoteID || !bar)
        return std::nullopt;
    return QRectF(bar->right() - badgeEndInset - badgeDiameter,
                  bar->center().y() - badgeDiameter / 2, badgeDiameter, badgeDiameter);
}

std::optional<QRectF> FloatingTableView::reminderBadgeRect() const
{
    const std::optional<QRectF> bar = currentLayout().badgeBarRect;
    if (!bar || !hasEnabledReminder())
        return std::nullopt;
    // Moves left to make room when a footnote badge is there. With the bar ending at 300, the
    // reminder badge ends at 290 alone, or at 282 less one badge diameter beside the footnote
    // badge.
    const double right = m_footnoteID ? bar->right() - badgeEndInset - badgeDiameter - tableBadgeGap
                                      : bar->right() - badgeEndInset;
    return QRectF(right - badgeDiameter, bar->center().y() - badgeDiameter / 2, badgeDiameter,
                  badgeDiameter);
}

// The handle is centred on the corner, so part of it lies outside the frame: at a west corner it
// starts at minus half its diameter.
QRectF FloatingTableView::resizeHandleRect(Corner corner) const
{
    const double half = resizeHandleDiameter / 2;
    const double x = isWestCorner(corner) ? 0 : frame().width();
    const double y = isNorthCorner(corner) ? 0 : frame().height();
    return {x - half, y - half, resizeHandleDiameter, resizeHandleDiameter};
}

// Gives nothing for a cell the current layout lacks. repositionActiveEditor takes that as the cell
// being gone, and openCellEditor falls back to the rectangle it was given.
std::optional<QRectF> FloatingTableView::cellRect(const TableFocus &focus) const
{
    const Layout &layout = currentLayout();
    if (focus.isHeader) {
        for (const Layout::Header &header : layout.headers)
            if (header.columnID == focus.columnID)
                return header.rect;
        return std::nullopt;
    }
    if (!focus.rowID)
        return std::nullopt;
    for (const Layout::Cell &cell : layout.cells)
        if (cell.rowID == *focus.rowID && cell.columnID == focus.columnID)
            return cell.rect;
    return std::nullopt;
}

// Null for a header, whose text is the column's title and not a cell, so callers must test the
// result.
const TableCell *FloatingTableView::storedCell(const TableFocus &focus) const
{
    return focus.isHeader ? nullptr
                          : TableCellLookup::storedCell(m_record, focus.rowID, focus.columnID);
}

// Row -1 stands for the header, as in nextFocus. The column, and a row of 0 or more, must be valid
// indexes, for neither is checked here.
TableFocus FloatingTableView::makeFocus(qsizetype row, qsizetype column) const
{
    const QUuid columnID = m_record.columns[column].id;
    if (row < 0)
        return TableFocus::header(columnID);
    return TableFocus::body(m_record.rows[row].id, columnID);
}

ColumnAlignment FloatingTableView::columnAlignment(const TableFocus &focus) const
{
    return TableCellLookup::columnAlignment(m_record, focus.columnID);
}

QString FloatingTableView::editableText(bool isHeader, const TableFocus &focus) const
{
    // A missing row id asks for the header's text, so isHeader overrides whatever row the focus
    // carries.
    return TableCellLookup::editableText(m_record, isHeader ? std::nullopt : focus.rowID,
                                         focus.columnID);
}

std::optional<TableRange> FloatingTableView::formatTargetRange() const
{
    if (const TableRange *range = m_selection.selectedRange())
        return *range;
    // A lone body cell becomes a range with the same cell at both ends, so callers deal with
    // ranges alone. A focused header cell gives no target.
    if (const TableFocus *cell = m_selection.focusedCell(); cell && !cell->isHeader)
        return TableRange{*cell, *cell};
    return std::nullopt;
}
