#pragma once

#include "model/tables/TableCellFormat.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

struct FloatingTable;
struct TableCellBounds;
struct TableEdit;

// The number formats of table cells: the presets the "Format Number" menu offers and a format
// set on (or cleared from) a range, as a TableEdit ready for the view's commit.
namespace TableCellFormatting {

// The formats the "Format Number" menu offers, in its order.
struct Preset
{
    QString title; // translated: "Decimal (2 places)"
    TableCellFormat format;
};
QList<Preset> presets();

// Every cell of the range takes the format (none: its column's presentation again), text and
// links untouched: "Format Cell", or "Clear Cell Format" for none; also when nothing changed.
// Cells a short row lacks stay missing.
TableEdit apply(const FloatingTable &table, const TableCellBounds &range,
                const std::optional<TableCellFormat> &format);

} // namespace TableCellFormatting
