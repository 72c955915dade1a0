/*
 * Turns a pointer position into what lies there: the widget that gets the event, the part of the
 * table a press acts on, and the cursor to show. Points come in as widget coordinates, viewPoint()
 * makes them relative to the table's top left corner, and the tests on the layout work in that
 * space. Areas overlap, so the order of the tests in hitTarget() and cursorForPoint() decides
 * which one wins. Both use the same helpers for corners, gutter, selection border and cells, so a
 * change to a helper reaches the press and the cursor alike.
 */
#include "objects/tables/view/FloatingTableView.h"

#include "objects/hosting/input/FloatingResizeCursorPosition.h"
#include "objects/tables/cells/CellEditorTextView.h"
#include "objects/tables/cells/FloatingTableCellEditor.h"

#include <QtWidgets/QLineEdit>
#include <cmath>

namespace {

constexpr double handleReach = 4;
constexpr double fillHandleReach = 6;
constexpr double selectionBorderHalfWidth = 3;
constexpr double dividerReach = 4;

// Inside the left and top edges, outside the right and bottom ones, as screen rectangles are.
bool hitAreaHolds(const QRectF &rect, const QPointF &point)
{
    // Two cells that share an edge never both claim it: with cells from 0 to 50 and 50 to 100, x =
    // 50 belongs to the second.
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() &&
           point.y() < rect.bottom();
}

// A negative amount shrinks the rectangle, which gives isOnSelectionBorder() its inner edge.
QRectF grown(const QRectF &rect, double by)
{
    return rect.adjusted(-by, -by, by, by);
}

// The body row whose gutter band holds the point, with that band.
std::optional<std::pair<qsizetype, QRectF>> gutterRow(const TableLayout &layout, qsizetype rows,
                                                      const QPointF &point)
{
    // A row height of zero is refused here because it is the divisor below.
    if (point.x() < 0 || point.x() >= TableLayout::gutterWidth || point.y() < layout.headerHeight ||
        layout.rowHeight <= 0)
        return std::nullopt;
    // With a header of 30 and rows of 24, y = 80 gives 50 / 24, so row 2, whose band runs from 78
    // to 102.
    const auto row = qsizetype(std::floor((point.y() - layout.headerHeight) / layout.rowHeight));
    if (row < 0 || row >= rows)
        return std::nullopt;
    const QRectF band(0, layout.headerHeight + double(row) * layout.rowHeight,
                      TableLayout::gutterWidth, layout.rowHeight);
    // The division above and the multiplication here can round apart at a row's edge; the point
    // then gets no row rather than a wrong one.
    if (!hitAreaHolds(band, point))
        return std::nullopt;
    return std::pair(row, band);
}

// The layout cell under the point: its row from y, its column from the widths.
const TableLayout::Cell *cellUnder(const TableLayout &layout, qsizetype columns,
                                   const QPointF &point)
{
    if (layout.cells.isEmpty() || columns <= 0 || layout.rowHeight <= 0)
        return nullptr;
    const auto row = qsizetype(std::floor((point.y() - layout.headerHeight) / layout.rowHeight));
    // The cells lie row after row in one list, and the whole row must be in it: with 3 columns and
    // 6 cells, row 2 would need 9 and is refused.
    if (row < 0 || (row + 1) * columns > layout.cells.size())
        return nullptr;
    // Columns differ in width, so the column is searched for, while the row could be calculated.
    for (qsizetype column = 0; column < columns; ++column) {
        const TableLayout::Cell &cell = layout.cells[row * columns + column];
        if (hitAreaHolds(cell.rect, point))
            return &cell;
    }
    return nullptr;
}

} // namespace

QPointF FloatingTableView::viewPoint(const QPointF &widgetPoint) const
{
    return widgetPoint - frameInWidget().topLeft();
}

// Open editors are asked first, in widget coordinates, so they get the event wherever they cover
// the table. A hit on the table itself also sets its cursor; a null result means the point is not
// the table's.
QWidget *FloatingTableView::hitTest(const QPointF &point)
{
    if (m_activeEditor && m_activeEditor->isVisible() &&
        m_activeEditor->geometry().contains(point.toPoint()))
        return m_activeEditor->textView()->viewport();
    if (m_captionEditor && m_captionEditor->isVisible() &&
        m_captionEditor->geometry().contains(point.toPoint()))
        return m_captionEditor;
    const QPointF p = viewPoint(point);
    // The handles of a selected table reach past its frame, so a point on one counts although the
    // frame does not hold it.
    const bool onHandle = isSelected() && resizeCorner(p);
    if (!onHandle && !hitAreaHolds(QRectF(0, 0, frame().width(), frame().height()), p))
        return nullptr;
    setCursor(cursorForPoint(p));
    return this;
}

std::optional<Corner> FloatingTableView::resizeCorner(const QPointF &point) const
{
    // On a very small table the enlarged handles can overlap; the first match in allCorners then
    // wins.
    for (const Corner corner : allCorners) {
        if (hitAreaHolds(grown(resizeHandleRect(corner), handleReach), point))
            return corner;
    }
    return std::nullopt;
}

bool FloatingTableView::isOnSelectionBorder(const Layout &layout, const QPointF &point) const
{
    if (m_activeEditor)
        return false;
    if (const TableFocus *cell = m_selection.focusedCell(); cell && cell->isHeader)
        return false;
    const std::optional<QRectF> selected = selectionRect(layout);
    if (!selected)
        return false;
    // The border is a ring 3 to either side of the selection's edge: for a left edge at 100, from
    // 97 to 103. A selection no more than 6 wide or high leaves no inside, so its whole area
    // counts as border.
    return hitAreaHolds(grown(*selected, selectionBorderHalfWidth), point) &&
           !hitAreaHolds(grown(*selected, -selectionBorderHalfWidth), point);
}

// Tests the small grips before the cells they lie over, and ends in Background, so a result always
// comes back. Corners and dividers count only on a selected table, the row gutter only while no
// cell is being edited.
TableHitTarget FloatingTableView::hitTarget(const QPointF &point) const
{
    if (isSelected()) {
        if (const std::optional<Corner> corner = resizeCorner(point))
            return TableHit::ResizeCorner{*corner};
    }
    const Layout &layout = currentLayout();
    if (!m_activeEditor) {
        if (const auto row = gutterRow(layout, m_record.rows.size(), point))
            return TableHit::RowGutter{m_record.rows[row->first].id, row->second};
    }
    // Asked before the border, so the fill handle wins where the two areas overlap.
    if (const std::optional<QRectF> handle = fillHandleRect(layout);
        handle && hitAreaHolds(grown(*handle, fillHandleReach), point))
        return TableHit::FillHandle{};
    if (isOnSelectionBorder(layout, point))
        return TableHit::SelectionBorder{};
    if (isSelected()) {
        for (qsizetype i = 0; i < layout.columnDividers.size(); ++i) {
            // Only x is compared, so a divider can be grabbed at any height and takes points near
            // a column's edge from the cells. Where two dividers are both in reach, the earlier
            // one wins.
            if (std::abs(point.x() - layout.columnDividers[i]) <= dividerReach)
                return TableHit::ColumnDivider{i, layout.columnDividers[i]};
        }
    }
    if (m_record.style.showsHeader && hitAreaHolds(layout.headerRect, point)) {
        for (const Layout::Header &header : layout.headers) {
            if (hitAreaHolds(header.rect, point))
                return TableHit::HeaderCell{header.columnID, header.rect};
        }
    }
    if (const Layout::Cell *cell = cellUnder(layout, m_record.columns.size(), point))
        return TableHit::BodyCell{cell->rowID, cell->columnID, cell->rect};
    // The band also counts during editing, when the stored caption may still be empty.
    const bool captionBand = m_isEditingCaption || !m_record.caption.value_or(QString()).isEmpty();
    // The layout's total height includes the caption band, so it is taken off to get the card
    // alone, from which captionRect() finds the caption's place.
    const double cardHeight =
        std::max(layout.totalSize.height() - (captionBand ? Layout::captionBandHeight : 0), 0.0);
    if (hitAreaHolds(captionRect(QRectF(0, 0, frame().width(), cardHeight)), point))
        return TableHit::Caption{};
    return TableHit::Background{};
}

// Answers without setting the cursor, unlike hitTest().
std::optional<Qt::CursorShape> FloatingTableView::cursorAt(const QPointF &point) const
{
    // Reaches the corner handles' whole press area outside the frame.
    if (!grown(QRectF(0, 0, frame().width(), frame().height()), cursorReach).contains(point))
        return std::nullopt;
    return cursorForPoint(point);
}

Qt::CursorShape FloatingTableView::cursorForPoint(const QPointF &point) const
{
    if (isSelected()) {
        if (const std::optional<Corner> corner = resizeCorner(point)) {
            const QRectF handle = resizeHandleRect(*corner);
            return FloatingResizeCursor::shape(FloatingResizeCursor::fromVector(
                true, Point::from(handle.center()), {frame().width() / 2, frame().height() / 2}));
        }
    }
    const Layout &layout = currentLayout();
    if (!m_activeEditor && gutterRow(layout, m_record.rows.size(), point))
        return Qt::OpenHandCursor;
    // gutterRow() begins below the header, so the square beside the header needs a test of its own
    // to get the open hand.
    const bool gutterCorner = m_record.style.showsHeader && point.x() >= 0 &&
                              point.x() < Layout::gutterWidth && point.y() >= 0 &&
                              point.y() < layout.headerHeight;
    if (gutterCorner || isOnSelectionBorder(layout, point))
        return Qt::OpenHandCursor;
    if (const std::optional<QRectF> handle = fillHandleRect(layout);
        handle && hitAreaHolds(grown(*handle, fillHandleReach), point))
        return Qt::CrossCursor;
    for (const double divider : layout.columnDividers) {
        if (hitAreaHolds(QRectF(divider - dividerReach, 0, 2 * dividerReach, frame().height()),
                         point))
            return Qt::SizeHorCursor;
    }
    // The index comes from the layout, so it is checked against the record's columns before it is
    // used there.
    if (const Layout::Cell *cell = cellUnder(layout, m_record.columns.size(), point);
        cell && cell->columnIndex < m_record.columns.size() &&
        m_record.columns[cell->columnIndex].type == ColumnType::checkbox)
        return Qt::PointingHandCursor;
    return Qt::ArrowCursor;
}
