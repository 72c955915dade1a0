#pragma once

#include "model/tables/TableSelection.h"

#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <QtGui/QAccessibleInterface>

class FloatingTableView;

// What assistive technology finds of one table cell: its label ("Name, row 3"), its value (the
// text it shows, or "Empty"), its place on screen, whether it holds the selection's focus, and
// the actions "Edit Cell" and "Settings", each read from its table when asked. The table view
// keeps one per cell for as long as the cell exists.
class TableCellAccessible final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TableCellAccessible(FloatingTableView *table, const TableFocus &focus);

    const TableFocus &focus() const { return m_focus; }

    bool isValid() const override { return m_table != nullptr; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    static QString editCellActionName();
    static QString settingsActionName();

private:
    QPointer<FloatingTableView> m_table;
    TableFocus m_focus;
};
