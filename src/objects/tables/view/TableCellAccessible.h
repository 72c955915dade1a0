#pragma once

#include "model/tables/TableSelection.h"

#include "objects/hosting/FloatingElementAccessible.h"

class FloatingTableView;

// What assistive technology finds of one table cell: its label ("Name, row 3"), its value (the
// text it shows, or "Empty"), its place on screen, whether it holds the selection's focus, and
// the actions "Edit Cell" and "Settings", each read from its table when asked. The table view
// keeps one per cell for as long as the cell exists.
class TableCellAccessible final : public FloatingElementAccessible
{
public:
    TableCellAccessible(FloatingTableView *table, const TableFocus &focus);

    const TableFocus &focus() const { return m_focus; }

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

    static QString editCellActionName();
    static QString settingsActionName();

private:
    FloatingTableView *table() const;

    TableFocus m_focus;
};
