/*
 * Presents one table cell to assistive technology, holding only the cell's focus value and asking
 * the table for label, value, rectangle and selection at the time of each query. Actions travel
 * the other way, from a name back to a call on the table.
 */
#include "objects/tables/view/TableCellAccessible.h"

#include "objects/tables/view/FloatingTableView.h"

#include <QtCore/QCoreApplication>

TableCellAccessible::TableCellAccessible(FloatingTableView *table, const TableFocus &focus)
    : FloatingElementAccessible(table), m_focus(focus)
{}

FloatingTableView *TableCellAccessible::table() const
{
    // A null owner stays null through the cast, so callers check the result before using it.
    return static_cast<FloatingTableView *>(owner());
}

QString TableCellAccessible::text(QAccessible::Text t) const
{
    const FloatingTableView *cells = table();
    if (!cells)
        return {};
    switch (t) {
    case QAccessible::Name:
        return cells->accessibleCellLabel(m_focus);
    case QAccessible::Value:
        return cells->accessibleCellValue(m_focus);
    default:
        return {};
    }
}

QRect TableCellAccessible::rect() const
{
    const FloatingTableView *cells = table();
    return cells ? cells->accessibleCellScreenRect(m_focus) : QRect();
}

QAccessible::State TableCellAccessible::state() const
{
    QAccessible::State state;
    state.selectable = true;
    const FloatingTableView *cells = table();
    // Selected means that the table's current focus equals this cell's; without a table it is
    // false.
    state.selected = cells && cells->focus() == m_focus;
    state.focusable = true;
    return state;
}

QString TableCellAccessible::editCellActionName()
{
    return QCoreApplication::translate("FloatingTableView", "Edit Cell");
}

QString TableCellAccessible::settingsActionName()
{
    return QCoreApplication::translate("FloatingTableView", "Settings");
}

QStringList TableCellAccessible::actionNames() const
{
    return {editCellActionName(), settingsActionName()};
}

void TableCellAccessible::doAction(const QString &actionName)
{
    FloatingTableView *table = this->table();
    if (!table)
        return;
    // Names are matched in translated form, so actionNames must offer the same strings; an unknown
    // name does nothing.
    if (actionName == editCellActionName())
        table->accessibilityEditCell(m_focus);
    else if (actionName == settingsActionName())
        table->accessibilityShowCellMenu(m_focus);
}
