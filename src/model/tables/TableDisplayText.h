#pragma once

#include "model/tables/formulas/FormulaValue.h"

#include <QtCore/QStringList>
#include <optional>

struct FloatingTable;
struct TableCellFormat;
enum class ColumnType;

// What a cell shows: its raw text, that text read as a number and formatted for
// the column and the cell's format, or its formula's result or error text.
// Never stored; empty outside the table.
QString displayText(const FloatingTable &table, qsizetype row, qsizetype column);

// displayText of every cell, row by row, one text per column: worked out together, so what
// the cells hold as formulas is read once for the whole grid however many aggregates read
// them. What a cache of a table's texts or an export should call.
QList<QStringList> displayTextGrid(const FloatingTable &table);

// The total row under the table, one text per column: the sums of number and
// currency columns, "Total" in the first other column. Empty when the table
// shows no total row.
QStringList totalRowTexts(const FloatingTable &table);

QString formatFormulaValue(const FormulaValue &value, ColumnType type,
                           const std::optional<TableCellFormat> &format);
QString formatWithCellFormat(double x, const TableCellFormat &format);
