/*
 * Draws a table record as an evenly divided grid and turns mouse and keyboard input into requests
 * to its hosting. Painting, hit testing, and placing the editor share cellRect, so they agree on
 * where a cell lies. At most one line edit is open at a time; its text reaches the record only
 * through commitCellEditing, which sends a changed copy to the hosting. Presses, moves and
 * releases form a drag whose state lives from press to release. The hosting may be null or go
 * away, and then the table still paints but selects, moves and stores nothing.
 */
#include "objects/tables/PlainTableView.h"

#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/tables/TableHosting.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

PlainTableView::PlainTableView(const FloatingTable &record, TableHosting *hosting)
    : FloatingTableView(record), m_hosting(hosting)
{
    setCursor(Qt::ArrowCursor);
}

PlainTableView::~PlainTableView() = default;

bool PlainTableView::hasActiveEditor() const
{
    return m_editor != nullptr;
}

// Rows may differ in length, so the widest one counts: two titles and a row of four cells give
// four columns. The floor of one keeps cellRect from dividing by zero in an empty table.
qsizetype PlainTableView::columnCount() const
{
    qsizetype count = record().columns.size();
    for (const TableRow &row : record().rows)
        count = std::max(count, row.cells.size());
    return std::max<qsizetype>(count, 1);
}

// One row more than the data, for the header: three rows need 112, or 134 with a caption. A
// caption of blanks takes no room, matching paintObject.
double PlainTableView::requiredHeight() const
{
    const bool captioned = record().caption && !record().caption->trimmed().isEmpty();
    return rowHeight * double(record().rows.size() + 1) + (captioned ? captionHeight : 0);
}

// Columns share the width equally. In a body 300 wide with three columns, row 1, column 2 starts
// 200 from the left and 56 from the top, below the header and row 0.
QRectF PlainTableView::cellRect(qsizetype row, qsizetype column) const
{
    const QRectF body = bodyRect();
    const double width = body.width() / double(columnCount());
    // Row -1 is the header.
    return {body.left() + width * double(column), body.top() + rowHeight * double(row + 1), width,
            rowHeight};
}

// The open editor comes first, so that clicks inside it place the text cursor instead of going to
// the table.
QWidget *PlainTableView::hitTest(const QPointF &point)
{
    if (m_editor && m_editor->geometry().contains(point.toPoint()))
        return m_editor;
    return FloatingTableView::hitTest(point);
}

QString PlainTableView::accessibleLabel() const
{
    const QString title = record().title.value_or(QString()).trimmed();
    return title.isEmpty() ? tr("Table") : tr("Table, %1").arg(title);
}

QString PlainTableView::accessibleValue() const
{
    return tr("%1 rows, %2 columns").arg(record().rows.size()).arg(columnCount());
}

void PlainTableView::paintObject(QPainter &painter)
{
    const QRectF body = bodyRect();
    FloatingObjectDrawing::drawPlainCardBody(painter, *this, body, std::nullopt, isSelected());
    const QColor ink = palette().color(QPalette::Text);
    painter.setPen(QPen(ink, 1));
    const qsizetype columns = columnCount();
    for (qsizetype column = 0; column < columns; ++column) {
        // Columns that exist only because some row is longer have no title and stay blank.
        const QString title =
            column < record().columns.size() ? record().columns[column].title : QString();
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.drawText(cellRect(-1, column).adjusted(6, 0, -6, 0),
                         Qt::AlignVCenter | Qt::AlignLeft, title);
    }
    // The painter keeps the bold font set for the header, so it is turned off again before the
    // cells and the caption.
    QFont plain = painter.font();
    plain.setBold(false);
    painter.setFont(plain);
    for (qsizetype row = 0; row < record().rows.size(); ++row) {
        const QList<TableCell> &cells = record().rows[row].cells;
        for (qsizetype column = 0; column < cells.size() && column < columns; ++column)
            painter.drawText(cellRect(row, column).adjusted(6, 0, -6, 0),
                             Qt::AlignVCenter | Qt::AlignLeft, cells[column].rawValue);
        // The line lies on top of each data row, so the first one divides the header from the data
        // and none is drawn under the last row.
        const double y = cellRect(row, 0).top();
        painter.drawLine(QPointF(body.left(), y), QPointF(body.right(), y));
    }
    if (record().caption && !record().caption->trimmed().isEmpty())
        painter.drawText(body.adjusted(8, 0, -8, -2), Qt::AlignBottom | Qt::AlignLeft,
                         *record().caption);
}

// The column is checked against this row's own cells, not the grid: in a row of two cells, the
// blank third place cannot be edited. An editor already open is closed without storing its text.
bool PlainTableView::beginCellEditing(qsizetype row, qsizetype column)
{
    if (row < 0 || row >= record().rows.size() || column < 0 ||
        column >= record().rows[row].cells.size())
        return false;
    closeEditor();
    m_editedRow = row;
    m_editedColumn = column;
    m_editor = new QLineEdit(record().rows[row].cells[column].rawValue, this);
    m_editor->setFrame(false);
    m_editor->setGeometry(cellRect(row, column).toAlignedRect().adjusted(2, 2, -2, -2));
    // The filter is what brings Return, Escape and the loss of focus to eventFilter; without it
    // the editor would never commit.
    m_editor->installEventFilter(this);
    m_editor->show();
    m_editor->setFocus();
    return true;
}

// The text and position are read before closeEditor, which resets them. Closing comes before the
// hosting's update, so no editor is open while the record changes.
void PlainTableView::commitCellEditing()
{
    if (!m_editor)
        return;
    const QString text = m_editor->text();
    const qsizetype row = m_editedRow;
    const qsizetype column = m_editedColumn;
    closeEditor();
    FloatingTable edited = record();
    // The record may have changed while the editor was open, so the position is checked again
    // before it is used. Unchanged text makes no update and so no undo step.
    if (!m_hosting || row >= edited.rows.size() || column >= edited.rows[row].cells.size() ||
        edited.rows[row].cells[column].rawValue == text)
        return;
    edited.rows[row].cells[column].rawValue = text;
    m_hosting->update(edited, QStringLiteral("Edit Table"));
}

void PlainTableView::cancelCellEditing()
{
    closeEditor();
}

// Hiding a focused editor sends it a focus-out event, which would commit the text. Clearing the
// pointer and removing the filter first prevents that, so cancelling really drops the text.
// Deletion is deferred because this can run inside the editor's own event handling.
void PlainTableView::closeEditor()
{
    if (QLineEdit *editor = m_editor) {
        m_editor = nullptr;
        editor->removeEventFilter(this);
        editor->hide();
        editor->deleteLater();
    }
    m_editedRow = m_editedColumn = -1;
}

// Removal drops the typed text instead of committing it to a table that is going away.
void PlainTableView::endEditingForRemoval()
{
    closeEditor();
}

// Return and Escape are swallowed once handled. A focus-out goes on after the commit, so the
// editor still finishes its own handling; the deferred deletion keeps it valid until then.
bool PlainTableView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                commitCellEditing();
                return true;
            }
            if (key == Qt::Key_Escape) {
                cancelCellEditing();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            commitCellEditing();
        }
    }
    return FloatingTableView::eventFilter(watched, event);
}

void PlainTableView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Offset of the pointer from the frame's origin, in the parent's coordinates, since the view's
    // own shift as it moves. With the frame at (100, 50) and a press at (130, 60) it is (30, 10);
    // moving to (150, 90) then asks for the origin (120, 80).
    m_press = Press{mapToParent(event->position()) - QPointF(frame().minX(), frame().minY())};
    if (m_hosting)
        m_hosting->select(objectID());
}

// The drag begins with the first move while the left button is held, with no minimum distance.
void PlainTableView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_press || !(event->buttons() & Qt::LeftButton) || !m_hosting)
        return;
    if (!isDragging())
        setDragging(true);
    m_press->moved = true;
    m_hosting->moveView(*this, Point::from(mapToParent(event->position()) - m_press->offset));
}

// The press and the dragging state are cleared before the commit, so the hosting sees a finished
// drag. A click without a move commits nothing.
void PlainTableView::mouseReleaseEvent(QMouseEvent *)
{
    const auto press = std::exchange(m_press, std::nullopt);
    const bool dragged = isDragging();
    setDragging(false);
    if (m_hosting && press && dragged)
        m_hosting->commitMove(*this);
}

// Only data rows are searched, so a double click on the header or the caption opens nothing.
void PlainTableView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPointF point = event->position();
    for (qsizetype row = 0; row < record().rows.size(); ++row)
        for (qsizetype column = 0; column < columnCount(); ++column)
            if (cellRect(row, column).contains(point)) {
                beginCellEditing(row, column);
                return;
            }
}

// Whether the footnote entry adds or removes is settled when the menu is built, but the table's
// identifier is read when an action runs. The menu has no parent, so the caller owns it.
std::unique_ptr<QMenu> PlainTableView::makeContextMenu()
{
    auto menu = std::make_unique<QMenu>();
    const auto withHosting = [guard = QPointer(this)](auto operation) {
        return [guard, operation] {
            if (guard && guard->m_hosting)
                operation(*guard->m_hosting, guard->objectID());
        };
    };
    if (footnoteID())
        menu->addAction(tr("Remove Footnote"), withHosting([](TableHosting &h, const QUuid &id) {
                            h.removeFootnoteFromFloatingTable(id);
                        }));
    else
        menu->addAction(tr("Add Footnote"), withHosting([](TableHosting &h, const QUuid &id) {
                            h.insertFootnoteForFloatingTable(id);
                        }));
    menu->addSeparator();
    menu->addAction(tr("Delete Table"),
                    withHosting([](TableHosting &h, const QUuid &id) { h.deleteTable(id); }));
    return menu;
}

void PlainTableView::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_hosting)
        m_hosting->select(objectID());
    // Shown without an event loop of its own; its actions check that the table is still there.
    QMenu *menu = makeContextMenu().release();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
