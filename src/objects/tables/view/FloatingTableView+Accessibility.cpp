/*
 * Describes a floating table to assistive technology: its label, value and actions, one accessible
 * element per laid-out cell, and a message when the selection moves. Cells are addressed by
 * TableFocus, whose ids are looked up in m_record at the time of use, so a focus whose row or
 * column is gone gives a generic or empty answer instead of a wrong cell. accessibleChildren
 * creates the cell elements and keeps them between calls, removing those whose cell has left the
 * layout.
 */
#include "objects/tables/view/FloatingTableView.h"

#include "model/values/Logging.h"
#include "model/values/text/TextCharacters.h"
#include "objects/hosting/views/WhileViewExists.h"
#include "objects/tables/cells/FloatingTableCellEditor.h"
#include "objects/tables/view/TableCellAccessible.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>
#include <QtWidgets/QLineEdit>

namespace {

QString trimmedForAccessibility(const QString &text)
{
    return TextCharacters::trimmedWhitespaceAndNewlines(text);
}

} // namespace

QString FloatingTableView::accessibleLabel() const
{
    const QString caption = trimmedForAccessibility(m_record.caption.value_or(QString()));
    return caption.isEmpty() ? tr("Table") : caption;
}

QString FloatingTableView::accessibleHelp() const
{
    return tr("Embedded table. Use custom actions to edit, copy, or change table options.");
}

QString FloatingTableView::accessibleValue() const
{
    // The parts keep a fixed order and those that do not apply are left out, for example "3 rows,
    // 2 columns, Row 1, column 2 selected, Selected, Header row".
    QStringList parts;
    parts.append(tr("%1 rows").arg(m_record.rows.size()));
    parts.append(tr("%1 columns").arg(m_record.columns.size()));
    if (const std::optional<TableFocus> active = focus())
        parts.append(selectionAccessibilityText(*active));
    if (isSelected())
        parts.append(tr("Selected"));
    if (m_record.style.showsHeader)
        parts.append(tr("Header row"));
    if (m_record.style.showsTotalRow) {
        parts.append(tr("Total row"));
        if (const std::optional<QString> totals = totalsAccessibilityText())
            parts.append(*totals);
    }
    if (m_footnoteID)
        parts.append(tr("Has footnote"));
    return parts.join(QStringLiteral(", "));
}

QList<FloatingObjectView::AccessibleAction> FloatingTableView::accessibleActions() const
{
    // Called while the list is built: an action stores what whileViewExists returns for the view
    // and the command, not this lambda with its captured this.
    const auto run = [this](auto command) {
        return whileViewExists(*this, command);
    };
    return {
        {tr("Settings"), run(&FloatingTableView::accessibilityShowTableMenu)},
        {tr("Edit Cell"), run(&FloatingTableView::editFocusedCell)},
        {tr("Copy Selection"), run(&FloatingTableView::copySelection)},
        {tr("Edit Caption"), run(&FloatingTableView::beginCaptionEditing)},
        {tr("Toggle Grid Lines"), run(&FloatingTableView::toggleGridLines)},
        {tr("Toggle Header Row"), run(&FloatingTableView::toggleHeaderRow)},
        {tr("Toggle Total Row"), run(&FloatingTableView::toggleTotalRow)},
        {tr("Toggle Footnote"), run(&FloatingTableView::toggleFootnote)},
        {tr("Duplicate Table"), run(&FloatingTableView::duplicateTable)},
        {tr("Delete Table"), run(&FloatingTableView::deleteTable)},
    };
}

// The index must be valid, as nothing checks it here; the callers below take it from
// indexOfColumn. A blank title gives a number counted from one, so index 2 reads "Column 3".
QString FloatingTableView::accessibilityColumnName(qsizetype columnIndex) const
{
    const QString title = trimmedForAccessibility(m_record.columns[columnIndex].title);
    return title.isEmpty() ? tr("Column %1").arg(columnIndex + 1) : title;
}

QString FloatingTableView::selectionAccessibilityText(const TableFocus &focus) const
{
    const std::optional<qsizetype> column = m_record.indexOfColumn(focus.columnID);
    // Ids that no longer resolve give the generic text. A header focus is answered before the row
    // lookup, since it needs no row.
    if (!column)
        return tr("Cell selected");
    if (focus.isHeader)
        return tr("Header column %1 selected").arg(*column + 1);
    const std::optional<qsizetype> row =
        focus.rowID ? m_record.indexOfRow(*focus.rowID) : std::nullopt;
    if (!row)
        return tr("Cell selected");
    return tr("Row %1, column %2 selected").arg(*row + 1).arg(*column + 1);
}

std::optional<QString> FloatingTableView::totalsAccessibilityText() const
{
    const QStringList texts = cachedTotalRowTexts();
    if (texts.isEmpty())
        return std::nullopt;
    const QString totalLabel = QCoreApplication::translate("FloatingTable", "Total");
    QStringList entries;
    // Stops at the shorter list, so texts and columns of different length stay in range. With
    // columns Item and Price and texts "Total" and "42" the result is "Totals: Price 42": the
    // label and blank texts are skipped.
    for (qsizetype i = 0; i < std::min(texts.size(), m_record.columns.size()); ++i) {
        const QString text = trimmedForAccessibility(texts[i]);
        if (text.isEmpty() || text == totalLabel)
            continue;
        const QString title = trimmedForAccessibility(m_record.columns[i].title);
        entries.append(title.isEmpty() ? text : title + u' ' + text);
    }
    if (entries.isEmpty())
        return std::nullopt;
    return tr("Totals: ") + entries.join(QStringLiteral(", "));
}

// The current focus is read from the view, so the selection must already have moved when this is
// called with the earlier one. There is no message without a focus, when the focus is unchanged,
// or when its row or column is not in the record.
std::optional<QString>
FloatingTableView::selectionAnnouncement(const std::optional<TableFocus> &previous) const
{
    const std::optional<TableFocus> active = focus();
    if (!active || active == previous)
        return std::nullopt;
    const std::optional<qsizetype> column = m_record.indexOfColumn(active->columnID);
    if (!column)
        return std::nullopt;
    const QString name = accessibilityColumnName(*column);
    if (active->isHeader)
        return tr("%1, header").arg(name);
    const std::optional<qsizetype> row =
        active->rowID ? m_record.indexOfRow(*active->rowID) : std::nullopt;
    if (!row)
        return std::nullopt;
    const QString text = trimmedForAccessibility(cachedDisplayText(*row, *column));
    return tr("%1, row %2, %3").arg(name).arg(*row + 1).arg(text.isEmpty() ? tr("Empty") : text);
}

void FloatingTableView::announceSelection(const std::optional<TableFocus> &previous)
{
    // An unset callback counts as no screen reader. Returning here skips building the text, the
    // log entry and the signal.
    if (!screenReaderRunning || !screenReaderRunning())
        return;
    const std::optional<QString> message = selectionAnnouncement(previous);
    if (!message)
        return;
    // Qt has no announcements to post: the log keeps it, the cell text only as a hash.
    qCInfo(lcEditor) << "table announcement" << privateHash(*message);
    Q_EMIT announced(*message);
}

// Names the place and leaves a body cell's content to accessibleCellValue: "Price, row 2" for a
// body cell, "Price, header" for a header. The result is empty when the column or row is not
// found.
QString FloatingTableView::accessibleCellLabel(const TableFocus &focus) const
{
    const std::optional<qsizetype> column = m_record.indexOfColumn(focus.columnID);
    if (!column)
        return {};
    const QString name = accessibilityColumnName(*column);
    if (focus.isHeader)
        return tr("%1, header").arg(name);
    const std::optional<qsizetype> row =
        focus.rowID ? m_record.indexOfRow(*focus.rowID) : std::nullopt;
    return row ? tr("%1, row %2").arg(name).arg(*row + 1) : QString();
}

QString FloatingTableView::accessibleCellValue(const TableFocus &focus) const
{
    // A header's title is already in its label, so its value stays empty.
    if (focus.isHeader || !focus.rowID)
        return {};
    const std::optional<qsizetype> column = m_record.indexOfColumn(focus.columnID);
    const std::optional<qsizetype> row = m_record.indexOfRow(*focus.rowID);
    if (!column || !row)
        return {};
    const QString text = trimmedForAccessibility(cachedDisplayText(*row, *column));
    // A blank cell answers "Empty", which sets it apart from the empty string given for a cell
    // that is not found.
    return text.isEmpty() ? tr("Empty") : text;
}

QRect FloatingTableView::accessibleCellScreenRect(const TableFocus &focus) const
{
    const std::optional<QRectF> rect = cellRect(focus);
    if (!rect)
        return {};
    // The rectangle passes through widget coordinates to the screen's; corner and size are rounded
    // separately.
    const QRectF widget = toWidget(*rect);
    return {mapToGlobal(widget.topLeft().toPoint()), widget.size().toSize()};
}

QList<QWidget *> FloatingTableView::accessibleChildWidgets() const
{
    if (!isVisible())
        return {};
    QList<QWidget *> editors;
    if (FloatingTableCellEditor *editor = m_activeEditor;
        editor && !editor->hasEnded() && !editor->isHidden())
        editors.append(editor);
    if (m_isEditingCaption && m_captionEditor && !m_captionEditor->isHidden())
        editors.append(m_captionEditor);
    return editors;
}

QList<QAccessibleInterface *> FloatingTableView::accessibleChildren() const
{
    if (!isVisible())
        return {};
    // The cells' elements change only with the cells and the header row.
    const quint64 key = m_cellsHash ^ (m_record.style.showsHeader ? 0x5bd1e995ULL : 0);
    // The key mixes in the header flag so that switching the header row alone also rebuilds the
    // list. On a match the earlier list is returned without a look at the layout.
    if (m_accessibleChildrenKey == key)
        return m_accessibleChildren;
    auto *self = const_cast<FloatingTableView *>(this);
    QList<QAccessibleInterface *> children;
    QSet<TableFocus> live;
    const auto element = [&](const TableFocus &cell) {
        live.insert(cell);
        // A cell seen before keeps its element, so its identity is stable across rebuilds. An
        // unknown cell gives id 0, for which Qt returns null; a new element is then made and
        // registered, and from there on Qt owns it.
        QAccessibleInterface *kept =
            QAccessible::accessibleInterface(m_accessibleCells.value(cell));
        if (!kept) {
            kept = new TableCellAccessible(self, cell);
            m_accessibleCells.insert(cell, QAccessible::registerAccessibleInterface(kept));
        }
        children.append(kept);
    };
    // Every layout cell names a row and a column of the record it was made from.
    const Layout &layout = currentLayout();
    if (m_record.style.showsHeader) {
        for (const Layout::Header &header : layout.headers)
            element(TableFocus::header(header.columnID));
    }
    for (const Layout::Cell &cell : layout.cells)
        element(TableFocus::body(cell.rowID, cell.columnID));
    // Removal waits until the live set is complete. It goes through Qt, which owns the elements,
    // and the stored child list, which may still point at deleted ones, is replaced right after.
    for (auto it = m_accessibleCells.begin(); it != m_accessibleCells.end();) {
        if (live.contains(it.key())) {
            ++it;
            continue;
        }
        QAccessible::deleteAccessibleInterface(it.value());
        it = m_accessibleCells.erase(it);
    }
    m_accessibleChildren = children;
    m_accessibleChildrenKey = key;
    return children;
}

bool FloatingTableView::accessibilityEditCell(const TableFocus &focus)
{
    // Fetched before anything changes: a cell without a rectangle is refused and the selection
    // stays as it was.
    const std::optional<QRectF> rect = cellRect(focus);
    if (!rect)
        return false;
    selectCellExclusively(focus);
    openCellEditor(focus, focus.isHeader, nullptr, *rect);
    return true;
}
