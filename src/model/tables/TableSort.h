#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

struct FloatingTable;
struct TableEdit;

// Sorting a table's rows by what one column shows. Texts that read as finite numbers (with
// the table environment's separators, currency marks, percent signs and accounting
// parentheses) come before other texts, by value; other texts compare case-insensitively in
// the environment's locale; equal keys keep their order; empty keys go last in both
// directions.
namespace TableSort {

// -1 when `a` sorts first, +1 when `b` does, 0 when they are equal. Emptiness is not judged
// here.
int compareKeys(QStringView a, QStringView b);

// What a cell shows, by row and column index.
using DisplayText = std::function<QString(qsizetype row, qsizetype column)>;

// The rows in the order of the column's display texts, rows moving whole: "Sort Table". None
// when the column is gone or the rows are in that order already. `shown` gives the texts
// (the view's cache); by default they are evaluated here.
std::optional<TableEdit> rows(const FloatingTable &table, const QUuid &columnID,
                              Qt::SortOrder order, const DisplayText &shown = {});

} // namespace TableSort
