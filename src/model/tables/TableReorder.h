#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

struct FloatingTable;
struct TableEdit;

// Moving a whole column or row to another place. Drop positions lie between columns or
// rows: 0 before the first, the count after the last.
namespace TableReorder {

// The drop position for a pointer at `x`: before the first column whose header's middle lies
// right of it. `headerMiddles` are those middles in column order; none without headers.
std::optional<qsizetype> columnDropIndex(const QList<double> &headerMiddles, double x);
// The drop position for a pointer at `y`: before the first row whose middle line lies below
// it. Rows are `rowHeight` high under a header `headerHeight` high; none without rows.
std::optional<qsizetype> rowDropIndex(qsizetype rowCount, double rowHeight, double headerHeight,
                                      double y);

// The column with its settings and its cell in every row moved to the drop position: "Reorder
// Table Column". A row short of cells is first given empty ones, so every cell stays under its
// own column. None when the column is missing or would land where it is.
std::optional<TableEdit> column(const FloatingTable &table, const QUuid &columnID,
                                qsizetype dropIndex);
// The row moved to the drop position: "Reorder Table Row". None when it is missing or would
// land where it is.
std::optional<TableEdit> row(const FloatingTable &table, const QUuid &rowID, qsizetype dropIndex);

} // namespace TableReorder
