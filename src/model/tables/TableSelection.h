#pragma once

#include "model/tables/TableCellBounds.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>
#include <variant>

struct FloatingTable;

// One cell of a table, named by the ids of its row and column so that it stays with its cell
// when rows or columns move, and stops resolving once either is deleted. A header cell has no
// row id.
struct TableFocus
{
    std::optional<QUuid> rowID;
    QUuid columnID;
    bool isHeader = false;

    static TableFocus header(const QUuid &columnID) { return {std::nullopt, columnID, true}; }
    static TableFocus body(const QUuid &rowID, const QUuid &columnID)
    {
        return {rowID, columnID, false};
    }

    bool operator==(const TableFocus &) const = default;
};

size_t qHash(const TableFocus &focus, size_t seed = 0);

// A rectangle of body cells by two of its corners, kept as set: a range and its mirror cover the
// same cells but are different values.
struct TableRange
{
    TableFocus anchor;
    // The corner that moves while the range is extended.
    TableFocus extent;

    bool operator==(const TableRange &) const = default;

    // Zero-based, inclusive, each pair in order.
    using Bounds = TableCellBounds;
    // None when a corner is a header cell or names a row or column the table does not hold.
    std::optional<Bounds> cellBounds(const FloatingTable &table) const;
    // What the cells show, line breaks and tabs inside them as single spaces, cells joined by
    // tabs and rows by line feeds; empty without bounds.
    QString tabSeparatedText(const FloatingTable &table) const;
};

size_t qHash(const TableRange &range, size_t seed = 0);

// What a table view has selected: one cell (body or header), a range of body cells, or none.
class TableSelection
{
public:
    TableSelection() = default;
    static TableSelection cell(const TableFocus &focus) { return TableSelection(focus); }
    static TableSelection range(const TableRange &range) { return TableSelection(range); }

    bool isNone() const { return std::holds_alternative<std::monostate>(m_value); }
    const TableFocus *focusedCell() const { return std::get_if<TableFocus>(&m_value); }
    const TableRange *selectedRange() const { return std::get_if<TableRange>(&m_value); }
    // The cell announcements and the focus ring follow: the cell, or the range's extent.
    std::optional<TableFocus> activeFocus() const;

    bool operator==(const TableSelection &) const = default;

private:
    explicit TableSelection(const TableFocus &focus) : m_value(focus) {}
    explicit TableSelection(const TableRange &range) : m_value(range) {}

    std::variant<std::monostate, TableFocus, TableRange> m_value;
};
