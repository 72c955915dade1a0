#include "objects/tables/view/FloatingTableView.h"

#include "editor/clipboard/ClipboardFormats.h"
#include "editor/floating/NoteRemindersForObjects.h"
#include "editor/footnotes/FloatingFootnotes.h"
#include "model/note/ReminderAnchor.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/TextAttributes.h"
#include "model/richtext/rtf/RtfWriter.h"
#include "model/tables/TableCellLookup.h"
#include "model/tables/TableColumnCommands.h"
#include "model/tables/TableEdit.h"
#include "objects/hosting/FloatingUndoGroup.h"
#include "objects/hosting/host/FloatingLayoutReach.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "objects/tables/TableHostingReach.h"
#include "objects/tables/view/TableCellsClipboard.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace {

constexpr double duplicateOffset = 24;

ReminderAnchor tableAnchor(const QUuid &id)
{
    return {ReminderAnchor::Kind::floatingTable, id, {}};
}

} // namespace

void FloatingTableView::commitEdit(const QString &actionName,
                                   const std::function<bool(FloatingTable &)> &edit)
{
    endEditsInProgress();
    FloatingTable edited = m_record;
    if (edit(edited))
        commitRecord(std::move(edited), actionName);
}

void FloatingTableView::addRow()
{
    commitEdit(QStringLiteral("Add Table Row"),
               [](FloatingTable &table) { return table.appendRow(); });
}

void FloatingTableView::insertRow(const QUuid &rowID, bool below)
{
    commitEdit(QStringLiteral("Add Table Row"),
               [&](FloatingTable &table) { return table.insertRow(rowID, below); });
}

void FloatingTableView::duplicateRow(const QUuid &rowID)
{
    commitEdit(QStringLiteral("Duplicate Table Row"),
               [&](FloatingTable &table) { return table.duplicateRow(rowID); });
}

void FloatingTableView::deleteRow(const QUuid &rowID)
{
    bool removed = false;
    commitEdit(QStringLiteral("Delete Table Row"), [&](FloatingTable &table) {
        removed = table.deleteRow(rowID);
        return removed;
    });
    if (removed)
        repairSelectionAfterRemoving(
            [&rowID](const TableFocus &focus) { return focus.rowID == rowID; });
}

void FloatingTableView::commitColumnSetEdit(const QString &actionName,
                                            const std::function<bool(FloatingTable &)> &edit)
{
    commitEdit(actionName, [&](FloatingTable &table) {
        if (!edit(table))
            return false;
        TableColumnWidths::rebalance(table, frame().width() - Layout::gutterWidth);
        return true;
    });
}

void FloatingTableView::addColumn(const QUuid &columnID, bool after)
{
    commitColumnSetEdit(QStringLiteral("Add Table Column"),
                        [&](FloatingTable &table) { return table.insertColumn(columnID, after); });
}

void FloatingTableView::duplicateColumn(const QUuid &columnID)
{
    commitColumnSetEdit(QStringLiteral("Duplicate Table Column"),
                        [&](FloatingTable &table) { return table.duplicateColumn(columnID); });
}

void FloatingTableView::deleteColumn(const QUuid &columnID)
{
    bool removed = false;
    commitColumnSetEdit(QStringLiteral("Delete Table Column"), [&](FloatingTable &table) {
        removed = table.deleteColumn(columnID);
        return removed;
    });
    if (removed)
        repairSelectionAfterRemoving(
            [&columnID](const TableFocus &focus) { return focus.columnID == columnID; });
}

void FloatingTableView::repairSelectionAfterRemoving(
    const std::function<bool(const TableFocus &)> &removed)
{
    if (const std::optional<TableFocus> active = focus(); active && removed(*active)) {
        setSelectedFocus(std::nullopt);
        return;
    }
    if (const TableRange *range = m_selection.selectedRange();
        range && (removed(range->anchor) || removed(range->extent)))
        setSelection({});
}

void FloatingTableView::alignColumn(const QUuid &columnID, ColumnAlignment alignment)
{
    endEditsInProgress();
    commitTableEdit(TableColumnCommands::align(m_record, columnID, alignment));
}

void FloatingTableView::alignAllColumns(ColumnAlignment alignment)
{
    commitTableEdit(TableColumnCommands::alignAll(m_record, alignment));
}

void FloatingTableView::toggleColumnWrap(const QUuid &columnID)
{
    commitTableEdit(TableColumnCommands::toggleWrap(m_record, columnID));
}

void FloatingTableView::toggleCompactSpacing()
{
    commitTableEdit(TableColumnCommands::toggleCompactSpacing(m_record));
}

void FloatingTableView::toggleGridLines()
{
    commitEdit(QStringLiteral("Change Table Grid Lines"), [](FloatingTable &table) {
        table.style.showsGridLines = !table.style.showsGridLines;
        return true;
    });
}

void FloatingTableView::toggleHeaderRow()
{
    commitEdit(QStringLiteral("Change Table Header"), [](FloatingTable &table) {
        table.style.showsHeader = !table.style.showsHeader;
        return true;
    });
}

void FloatingTableView::toggleTotalRow()
{
    commitEdit(QStringLiteral("Change Table Total Row"), [](FloatingTable &table) {
        table.style.showsTotalRow = !table.style.showsTotalRow;
        return true;
    });
}

void FloatingTableView::editFocusedCell()
{
    if (!focus() && !m_record.rows.isEmpty() && !m_record.columns.isEmpty())
        setSelectedFocus(
            TableFocus::body(m_record.rows.constFirst().id, m_record.columns.constFirst().id));
    const std::optional<TableFocus> active = focus();
    if (!active)
        return;
    if (const std::optional<QRectF> rect = cellRect(*active))
        openCellEditor(*active, active->isHeader, nullptr, *rect);
}

void FloatingTableView::activateFromKeyboard(bool preview)
{
    if (!preview)
        editFocusedCell();
}

void FloatingTableView::copyFocusedCell()
{
    const std::optional<TableFocus> active = focus();
    const std::optional<QString> shown =
        active ? TableCellLookup::copiedText(m_record, active->rowID, active->columnID)
               : std::nullopt;
    if (!shown)
        return;
    auto data = std::make_unique<QMimeData>();
    data->setText(*shown);
    // A cell that shows its own text carries its links (and the web addresses in it) along.
    if (const TableCell *stored = storedCell(*active);
        stored && cellAllowsHyperlinks(*active) && stored->rawValue == *shown)
        data->setData(ClipboardFormats::rtf,
                      RtfWriter::write(TextHyperlink::attributedText(
                          stored->rawValue, stored->hyperlinks, {}, std::nullopt)));
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void FloatingTableView::copySelection()
{
    if (m_selection.focusedCell()) {
        copyFocusedCell();
        return;
    }
    const TableRange *range = m_selection.selectedRange();
    if (!range)
        return;
    auto data = std::make_unique<QMimeData>();
    data->setText(range->tabSeparatedText(m_record));
    if (const std::optional<TableRange::Bounds> bounds = range->cellBounds(m_record)) {
        // The stored cells, formulas and links included; every row as wide as the range.
        QList<QList<TableCell>> rows;
        for (qsizetype row = bounds->firstRow; row <= bounds->lastRow; ++row) {
            const QList<TableCell> &cells = m_record.rows[row].cells;
            QList<TableCell> copied;
            for (qsizetype column = bounds->firstColumn; column <= bounds->lastColumn; ++column)
                copied.append(column < cells.size() ? cells[column] : TableCell());
            rows.append(copied);
        }
        data->setData(TableCellsClipboard::format, TableCellsClipboard::encode(rows));
    }
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void FloatingTableView::toggleFootnote()
{
    TableHosting *owner = hosting();
    if (!owner)
        return;
    endEditsInProgress();
    if (m_footnoteID)
        removeFootnoteFromFloatingTable(*owner, m_record.id);
    else
        insertFootnoteForFloatingTable(*owner, m_record.id);
}

void FloatingTableView::duplicateTable()
{
    endEditsInProgress();
    FloatingObjectHost *objects = objectHost();
    if (!objects)
        return;
    FloatingObjectHost &host = *objects;
    // New ids throughout; the dates and everything else stay the source's.
    FloatingTable copy =
        m_record.duplicated(m_record.x + duplicateOffset, m_record.y + duplicateOffset);
    copy.createdAt = m_record.createdAt;
    copy.modifiedAt = m_record.modifiedAt;
    inFloatingUndoGroup(floatingUndo(host), QStringLiteral("Duplicate Table"), [&] {
        copy.footnoteID = floatingFootnotes(host).duplicateFootnote(m_record.footnoteID);
        QList<FloatingTable> tables = FloatingRecords<FloatingTable>::of(host);
        tables.append(copy);
        FloatingRecords<FloatingTable>::apply(host, tables, QStringLiteral("Duplicate Table"));
    });
}

void FloatingTableView::deleteTable()
{
    endEditsInProgress();
    if (TableHosting *owner = hosting())
        ::deleteTable(*owner, m_record.id);
}

void FloatingTableView::confirmDeleteTable()
{
    const MirvoTextView *owner = ownerTextView();
    if (m_record.footnoteID || (owner && reminderAt(*owner, tableAnchor(m_record.id)))) {
        // The note's own question, about what goes with it.
        deleteTable();
        return;
    }
    const QPointer<FloatingTableView> self(this);
    const auto answer = [self](bool confirmed) {
        if (self && confirmed)
            self->deleteTable();
    };
    if (askToDeleteTable) {
        askToDeleteTable(answer);
        return;
    }
    auto *alert = new QMessageBox(window());
    alert->setText(tr("Delete table?"));
    alert->setInformativeText(tr("This will remove the table and all of its contents."));
    if (const QIcon icon = QGuiApplication::windowIcon(); !icon.isNull())
        alert->setIconPixmap(icon.pixmap(64, 64));
    else
        alert->setIcon(QMessageBox::Warning);
    QPushButton *remove = alert->addButton(tr("Delete"), QMessageBox::DestructiveRole);
    alert->setDefaultButton(remove);
    alert->setEscapeButton(alert->addButton(tr("Cancel"), QMessageBox::RejectRole));
    alert->setWindowModality(Qt::WindowModal);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    connect(alert, &QMessageBox::finished, this,
            [alert, remove, answer](int) { answer(alert->clickedButton() == remove); });
    alert->open();
}

void FloatingTableView::setTableReminder()
{
    MirvoTextView *owner = ownerTextView();
    if (owner && offersObjectReminderPanel(*owner))
        openObjectReminderPanel(*owner, tableAnchor(m_record.id),
                                m_record.title.value_or(QString()));
}

void FloatingTableView::removeTableReminder(const QUuid &reminderID)
{
    if (MirvoTextView *owner = ownerTextView())
        removeNoteReminder(*owner, reminderID);
}
