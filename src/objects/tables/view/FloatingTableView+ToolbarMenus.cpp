/*
 * Builds the menus of the table's toolbar and opens them below the button pressed. Each show
 * method first ends the open edits, then builds its menu from the record as it now stands and
 * hands it to popUpBelow, which finds the place and passes it to showMenu. The items are made by
 * addCommand and receive the view when they are triggered, so they capture column ids and values,
 * not the view or positions in the record.
 */
#include "objects/tables/view/FloatingTableView.h"

#include "objects/color/ObjectColorController.h"
#include "objects/hosting/views/WhileViewExists.h"

#include <QtGui/QCursor>
#include <QtWidgets/QMenu>

QAction *FloatingTableView::addCommand(QMenu &menu, const QString &title,
                                       std::function<void(FloatingTableView &)> command)
{
    QAction *action = menu.addAction(title);
    // The view is the connection's context object, so Qt drops the connection when the view is
    // destroyed, even if the menu is still open.
    connect(action, &QAction::triggered, this, whileViewExists(*this, std::move(command)));
    return action;
}

void FloatingTableView::addCopyAndExportItems(QMenu &menu)
{
    addCommand(menu, tr("Copy Table"), [](FloatingTableView &view) { view.copyTableText(); });
    addCommand(menu, tr("Copy as Markdown"),
               [](FloatingTableView &view) { view.copyAsMarkdown(); });
    addCommand(menu, tr("Export CSV…"), [](FloatingTableView &view) { view.exportCSV(); });
}

void FloatingTableView::showMenu(QMenu *menu, const QPoint &globalPosition)
{
    // A set popUpMenu takes the menu over completely: it is not marked for deletion on close here,
    // so until the handler disposes of it, it lives as long as its parent.
    if (popUpMenu) {
        popUpMenu(menu, globalPosition);
        return;
    }
    // Without an event loop of its own; its commands find out whether the table is still there.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Returns at once, so the callers are finished before an item is chosen, and only the closing
    // of the menu can end its life.
    menu->popup(globalPosition);
}

void FloatingTableView::popUpBelow(QMenu *menu, QWidget *button)
{
    // QRect::bottom() is the last row inside the button, hence the 1 before the gap of 4: a button
    // 28 high has its bottom at 27 and the menu opens at 32.
    const QPoint below = button->window()
                             ? button->mapToGlobal(QPoint(0, button->rect().bottom() + 1 + 4))
                             : QCursor::pos();
    showMenu(menu, below);
}

void FloatingTableView::addColumnFromToolbar()
{
    // Ending the edits can replace the record, so the last column is looked up only afterwards. A
    // table without columns gets its edits ended and nothing more.
    endEditsInProgress();
    if (!m_record.columns.isEmpty())
        addColumn(m_record.columns.constLast().id, true);
}

QMenu *FloatingTableView::makeSortMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    for (qsizetype i = 0; i < m_record.columns.size(); ++i) {
        const QString &title = m_record.columns[i].title;
        // An untitled column is named by its position counted from one, so the first shows as
        // "Column 1".
        QMenu *directions = menu->addMenu(title.isEmpty() ? tr("Column %1").arg(i + 1) : title);
        for (const bool ascending : {true, false})
            addCommand(*directions, ascending ? tr("Ascending") : tr("Descending"),
                       [column = m_record.columns[i].id, ascending](FloatingTableView &view) {
                           // The column is held by its id, so the choice still finds it after
                           // columns have moved; sortRows does nothing if it has gone by then.
                           view.sortRows(column, ascending);
                       });
    }
    return menu;
}

QMenu *FloatingTableView::makeAlignMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    // Read once, while the menu is built: the items keep this column even if the selection moves
    // on. For a range it is the column of the active corner alone; with nothing selected the items
    // align every column.
    const std::optional<TableFocus> active = focus();
    const std::pair<QString, ColumnAlignment> choices[] = {
        {tr("Left"), ColumnAlignment::leading},
        {tr("Center"), ColumnAlignment::center},
        {tr("Right"), ColumnAlignment::trailing},
    };
    for (const auto &[title, alignment] : choices) {
        if (active)
            addCommand(*menu, title,
                       [column = active->columnID, alignment](FloatingTableView &view) {
                           view.alignColumn(column, alignment);
                       });
        else
            addCommand(*menu, title,
                       [alignment](FloatingTableView &view) { view.alignAllColumns(alignment); });
    }
    return menu;
}

QMenu *FloatingTableView::makeStyleMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    const auto checkable = [](QAction *action, bool checked) {
        action->setCheckable(true);
        action->setChecked(checked);
    };
    // The ticks are a snapshot of the style at this moment. Nothing renews them later, which is
    // enough because showStyleMenu builds a new menu for each opening.
    const TableStyle &style = m_record.style;
    checkable(addCommand(*menu, tr("Compact Spacing"),
                         [](FloatingTableView &view) { view.toggleCompactSpacing(); }),
              style.compact);
    checkable(addCommand(*menu, tr("Show Grid Lines"),
                         [](FloatingTableView &view) { view.toggleGridLines(); }),
              style.showsGridLines);
    checkable(addCommand(*menu, tr("Show Header Row"),
                         [](FloatingTableView &view) { view.toggleHeaderRow(); }),
              style.showsHeader);
    checkable(
        addCommand(*menu, tr("Total Row"), [](FloatingTableView &view) { view.toggleTotalRow(); }),
        style.showsTotalRow);
    return menu;
}

QMenu *FloatingTableView::makeMoreMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    addCommand(*menu, tr("Duplicate Table"),
               [](FloatingTableView &view) { view.duplicateTable(); });
    menu->addSeparator();
    addCopyAndExportItems(*menu);
    menu->addSeparator();
    menu->addMenu(colorController()->colorMenu(menu));
    menu->addSeparator();
    addCommand(*menu, tr("Delete Table"), [](FloatingTableView &view) { view.deleteTable(); });
    return menu;
}

void FloatingTableView::showSortMenu(QWidget *button)
{
    // Must come before the menu is built: a column title still being typed is stored first, and
    // the menu then lists the new title.
    endEditsInProgress();
    popUpBelow(makeSortMenu(button), button);
}

void FloatingTableView::showAlignMenu(QWidget *button)
{
    endEditsInProgress();
    popUpBelow(makeAlignMenu(button), button);
}

void FloatingTableView::showStyleMenu(QWidget *button)
{
    endEditsInProgress();
    popUpBelow(makeStyleMenu(button), button);
}

void FloatingTableView::showMoreMenu(QWidget *button)
{
    endEditsInProgress();
    // The button is both the menu's parent, so the menu cannot outlive it, and the widget below
    // which it opens.
    popUpBelow(makeMoreMenu(button), button);
}
