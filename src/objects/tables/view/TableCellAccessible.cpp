#include "objects/tables/view/TableCellAccessible.h"

#include "objects/tables/view/FloatingTableView.h"

#include <QtCore/QCoreApplication>

TableCellAccessible::TableCellAccessible(FloatingTableView *table, const TableFocus &focus)
    : m_table(table), m_focus(focus)
{}

QWindow *TableCellAccessible::window() const
{
    return m_table ? m_table->window()->windowHandle() : nullptr;
}

QAccessibleInterface *TableCellAccessible::parent() const
{
    return m_table ? QAccessible::queryAccessibleInterface(m_table.data()) : nullptr;
}

QString TableCellAccessible::text(QAccessible::Text t) const
{
    if (!m_table)
        return {};
    switch (t) {
    case QAccessible::Name:
        return m_table->accessibleCellLabel(m_focus);
    case QAccessible::Value:
        return m_table->accessibleCellValue(m_focus);
    default:
        return {};
    }
}

QRect TableCellAccessible::rect() const
{
    return m_table ? m_table->accessibleCellScreenRect(m_focus) : QRect();
}

QAccessible::State TableCellAccessible::state() const
{
    QAccessible::State state;
    state.selectable = true;
    state.selected = m_table && m_table->focus() == m_focus;
    state.focusable = true;
    return state;
}

void *TableCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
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
    FloatingTableView *table = m_table;
    if (!table)
        return;
    if (actionName == editCellActionName())
        table->accessibilityEditCell(m_focus);
    else if (actionName == settingsActionName())
        table->accessibilityShowCellMenu(m_focus);
}
