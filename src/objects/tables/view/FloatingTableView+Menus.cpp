/*
 * Builds the table's context menus and shows them. A right click or an accessibility request fills
 * a fresh QMenu group by group: hyperlinks, row, column and number format for a body cell, the
 * column group alone for a header, and the table-wide items last. Titles, check marks and enabled
 * states are read from m_record while the menu is built. The commands run later, get the view as
 * an argument and carry row and column IDs rather than indexes or pointers. A cell has to be
 * selected before its groups are added, because the number format group works from the current
 * selection.
 */
#include "objects/tables/view/FloatingTableView.h"

#include "editor/floating/NoteRemindersForObjects.h"
#include "model/note/ReminderAnchor.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/TextAttributes.h"
#include "model/tables/TableCellFormatting.h"
#include "objects/color/ObjectColorController.h"
#include "objects/hosting/views/ReminderMenuItem.h"

#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QMenu>

namespace {

// Qt flips a checkable action when it is chosen, but each opening builds a new menu, so the mark
// is set from the record again and cannot drift from it.
QAction *checked(QAction *action, bool on)
{
    action->setCheckable(true);
    action->setChecked(on);
    return action;
}

} // namespace

// Closes the pointer menu and both accessibility menus alike, so it must not depend on a cell
// being selected or hit.
void FloatingTableView::addTableMenuItems(QMenu &menu)
{
    addCommand(menu, tr("Duplicate Table"), [](FloatingTableView &view) { view.duplicateTable(); });
    addCopyAndExportItems(*menu.addMenu(tr("Copy & Export")));
    menu.addSeparator();
    checked(
        addCommand(menu, tr("Total Row"), [](FloatingTableView &view) { view.toggleTotalRow(); }),
        m_record.style.showsTotalRow);
    checked(addCommand(menu, tr("Compact Spacing"),
                       [](FloatingTableView &view) { view.toggleCompactSpacing(); }),
            m_record.style.compact);
    // The stored caption counts as it is: a single space is a caption.
    const bool captioned = !m_record.caption.value_or(QString()).isEmpty();
    addCommand(menu, captioned ? tr("Edit Caption…") : tr("Caption…"),
               [](FloatingTableView &view) { view.beginCaptionEditing(); });
    menu.addMenu(colorController()->colorMenu(&menu));
    menu.addSeparator();
    // The footnote ID picks the title alone; both titles run the same toggle.
    addCommand(menu, m_footnoteID ? tr("Remove Footnote") : tr("Insert Footnote…"),
               [](FloatingTableView &view) { view.toggleFootnote(); });
    // Without an owning text view there is nowhere to look for a reminder, so the item is built
    // with no reminder and with the panel flag off.
    const MirvoTextView *owner = ownerTextView();
    addReminderMenuItem(
        menu, *this,
        owner ? reminderAt(*owner, {ReminderAnchor::Kind::floatingTable, m_record.id, {}})
              : std::nullopt,
        owner && offersObjectReminderPanel(*owner), &FloatingTableView::removeTableReminder,
        &FloatingTableView::setTableReminder);
    menu.addSeparator();
    addCommand(menu, tr("Delete Table"), [](FloatingTableView &view) { view.deleteTable(); });
}

// The row is captured by ID, so a command still means the same row if rows were added or moved
// between opening the menu and choosing from it.
void FloatingTableView::addRowMenu(QMenu &menu, const QUuid &rowID)
{
    QMenu *rows = menu.addMenu(tr("Row"));
    // Duplicating counts as adding: in a table already at maximumRows all three items are greyed,
    // while Delete Row stays available.
    const bool adding = m_record.rows.size() < FloatingTable::maximumRows;
    addCommand(*rows, tr("Add Row Above"), [rowID](FloatingTableView &view) {
        view.insertRow(rowID, false);
    })->setEnabled(adding);
    addCommand(*rows, tr("Add Row Below"), [rowID](FloatingTableView &view) {
        view.insertRow(rowID, true);
    })->setEnabled(adding);
    addCommand(*rows, tr("Duplicate Row"), [rowID](FloatingTableView &view) {
        view.duplicateRow(rowID);
    })->setEnabled(adding);
    rows->addSeparator();
    // A table keeps at least one row: with two rows the item is enabled, with one it is not.
    addCommand(*rows, tr("Delete Row"), [rowID](FloatingTableView &view) {
        view.deleteRow(rowID);
    })->setEnabled(m_record.rows.size() > 1);
}

void FloatingTableView::addColumnMenu(QMenu &menu, const QUuid &columnID)
{
    QMenu *columns = menu.addMenu(tr("Column"));
    const bool adding = m_record.columns.size() < FloatingTable::maximumColumns;
    addCommand(*columns, tr("Add Column Left"), [columnID](FloatingTableView &view) {
        view.addColumn(columnID, false);
    })->setEnabled(adding);
    addCommand(*columns, tr("Add Column Right"), [columnID](FloatingTableView &view) {
        view.addColumn(columnID, true);
    })->setEnabled(adding);
    addCommand(*columns, tr("Duplicate Column"), [columnID](FloatingTableView &view) {
        view.duplicateColumn(columnID);
    })->setEnabled(adding);
    columns->addSeparator();
    // An unknown column ID leaves the pointer null; the wrap item then shows its "Wrap Text in
    // Column" title and no alignment is checked. The pointer leads into m_record and serves just
    // while the menu is built, which is why the commands capture columnID instead.
    const std::optional<qsizetype> index = m_record.indexOfColumn(columnID);
    const TableColumn *column = index ? &m_record.columns[*index] : nullptr;
    addCommand(*columns,
               column && column->wrap ? tr("Disable Text Wrap") : tr("Wrap Text in Column"),
               [columnID](FloatingTableView &view) { view.toggleColumnWrap(columnID); });
    QMenu *align = columns->addMenu(tr("Align"));
    const std::pair<QString, ColumnAlignment> choices[] = {
        {tr("Left"), ColumnAlignment::leading},
        {tr("Center"), ColumnAlignment::center},
        {tr("Right"), ColumnAlignment::trailing},
    };
    for (const auto &[title, alignment] : choices)
        checked(addCommand(*align, title,
                           [columnID, alignment](FloatingTableView &view) {
                               view.alignColumn(columnID, alignment);
                           }),
                column && column->alignment == alignment);
    columns->addSeparator();
    // As with rows, the last remaining column cannot be deleted.
    addCommand(*columns, tr("Delete Column"), [columnID](FloatingTableView &view) {
        view.deleteColumn(columnID);
    })->setEnabled(m_record.columns.size() > 1);
}

// Adds nothing, not even the separator, when the focus has no stored cell or the cell may not hold
// links. Otherwise "Insert Hyperlink…" is offered whether or not the cell has links already.
void FloatingTableView::addHyperlinkMenuItems(QMenu &menu, const TableFocus &focus)
{
    const TableCell *cell = storedCell(focus);
    if (!cell || !cellAllowsHyperlinks(focus))
        return;
    // The links are gathered from the cell's text and stored hyperlinks joined into one attributed
    // text; no result is treated as an empty list.
    const QList<TextHyperlink> links =
        TextHyperlink::collected(
            TextHyperlink::attributedText(cell->rawValue, cell->hyperlinks, {}, std::nullopt))
            .value_or(QList<TextHyperlink>());
    // Each item keeps the cell's text of now: a rename gives up once the text has changed.
    const auto addLinkItems = [this, &focus, raw = cell->rawValue](QMenu &target,
                                                                   const TextHyperlink &link) {
        addCommand(target, tr("Open Link"),
                   [link](FloatingTableView &view) { view.openCellHyperlink(link); });
        addCommand(target, tr("Copy Link"),
                   [link](FloatingTableView &view) { view.copyCellHyperlink(link); });
        // The focus is copied here although the outer lambda holds it by reference: the command
        // runs after this method has returned, when the caller's focus may be gone.
        addCommand(target, tr("Rename Hyperlink…"), [focus, link, raw](FloatingTableView &view) {
            view.renameCellHyperlink(focus, link, raw);
        });
    };
    // A lone link gets its three items directly in the menu. Several links get a submenu each,
    // titled with the linked text, so that they can be told apart.
    if (links.size() == 1) {
        addLinkItems(menu, links.constFirst());
    } else {
        for (const TextHyperlink &link : links) {
            // A range that does not fit the text gives an empty title instead of a wrong one. In
            // "see docs here", 13 characters long, location 4 and length 4 give "docs"; location
            // 10 and length 5 would end at 15 and give nothing.
            const QString text = link.location >= 0 && link.length >= 0 &&
                                         link.location + link.length <= cell->rawValue.size()
                                     ? cell->rawValue.mid(link.location, link.length)
                                     : QString();
            addLinkItems(*menu.addMenu(text), link);
        }
    }
    addCommand(menu, tr("Insert Hyperlink…"),
               [focus](FloatingTableView &view) { view.insertCellHyperlink(focus); });
    menu.addSeparator();
}

void FloatingTableView::addNumberFormatMenu(QMenu &menu)
{
    if (!formatTargetRange())
        return;
    // The checks show the active cell's own format; a choice formats every selected cell.
    const std::optional<TableCellFormat> current = focusedCellFormat();
    QMenu *formats = menu.addMenu(tr("Format Number"));
    // No format of its own means the cell follows its column, so choosing this item passes an
    // empty format, and it is checked when the active cell has none.
    checked(addCommand(*formats, tr("Default (use column)"),
                       [](FloatingTableView &view) { view.applyCellFormat(std::nullopt); }),
            !current);
    formats->addSeparator();
    for (const TableCellFormatting::Preset &preset : TableCellFormatting::presets())
        checked(addCommand(*formats, preset.title,
                           [format = preset.format](FloatingTableView &view) {
                               view.applyCellFormat(format);
                           }),
                current == preset.format);
}

// Returns the menu unshown, owned by the given parent. Selecting the table comes before the hit
// test because a selected table has more to hit, such as its corners. A point on neither a header
// nor a body cell gets just the table-wide items.
QMenu *FloatingTableView::makeContextMenu(const QPointF &point, QWidget *parent)
{
    setSelected(true);
    selectExclusively();
    setFocus(Qt::OtherFocusReason);
    auto *menu = new QMenu(parent);
    const TableHitTarget target = hitTarget(point);
    if (const auto *header = std::get_if<TableHit::HeaderCell>(&target)) {
        setSelectedFocus(TableFocus::header(header->columnID));
        addColumnMenu(*menu, header->columnID);
        menu->addSeparator();
    } else if (const auto *body = std::get_if<TableHit::BodyCell>(&target)) {
        const TableFocus cell = TableFocus::body(body->rowID, body->columnID);
        // Has to come before the number format group, which asks for the selected range and the
        // focused cell's format.
        setSelectedFocus(cell);
        addHyperlinkMenuItems(*menu, cell);
        addRowMenu(*menu, body->rowID);
        addColumnMenu(*menu, body->columnID);
        addNumberFormatMenu(*menu);
        menu->addSeparator();
    }
    addTableMenuItems(*menu);
    return menu;
}

void FloatingTableView::contextMenuEvent(QContextMenuEvent *event)
{
    // Edits end before the menu is built, so anything this stores in the record already shows in
    // the titles, checks and link ranges.
    endEditsInProgress();
    showMenu(makeContextMenu(viewPoint(event->pos()), this), event->globalPos());
    event->accept();
}

// Leaves selection and focus as they are, unlike the pointer menu, since the table-wide items need
// no cell. A hidden table reports false and shows nothing.
bool FloatingTableView::accessibilityShowTableMenu()
{
    if (!isVisible())
        return false;
    auto *menu = new QMenu(this);
    addTableMenuItems(*menu);
    // Opens at the middle of the top edge: a frame 400 wide gives the view point (200, 0), mapped
    // first to the widget and then to the screen. The empty rectangle is there because toWidget is
    // given rectangles.
    showMenu(menu, mapToGlobal(toWidget(QRectF(frame().width() / 2, 0, 0, 0)).topLeft().toPoint()));
    return true;
}

bool FloatingTableView::accessibilityShowCellMenu(const TableFocus &focus)
{
    if (!isVisible())
        return false;
    // Looked up before the selection changes, so a focus without a place in the layout returns
    // false and leaves the selection alone.
    const std::optional<QRectF> rect = cellRect(focus);
    if (!rect)
        return false;
    selectCellExclusively(focus);
    auto *menu = new QMenu(this);
    // A header focus has no row ID, so it skips the link, row and number format groups and keeps
    // the column group.
    if (focus.rowID) {
        addHyperlinkMenuItems(*menu, focus);
        addRowMenu(*menu, *focus.rowID);
    }
    addColumnMenu(*menu, focus.columnID);
    if (focus.rowID)
        addNumberFormatMenu(*menu);
    menu->addSeparator();
    addTableMenuItems(*menu);
    // The menu hangs from the middle of the cell's bottom edge, which leaves the cell itself in
    // view.
    const QRectF cell = toWidget(*rect);
    showMenu(menu, mapToGlobal(QPointF(cell.center().x(), cell.bottom()).toPoint()));
    return true;
}
