#pragma once

#include <QtCore/QList>
#include <optional>

struct FloatingTable;
struct TableColumn;
struct TableEdit;

// Column widths in points and the width shares columns store.
namespace TableColumnWidths {

// No column is narrower than this unless the columns cannot fit otherwise.
inline constexpr double minimumWidth = 56;

// One width per column for `available` points: a column with a share takes that share of the
// available width (or of 56 per column when that is more), the others split the rest evenly,
// none below 56; when that overflows, every width shrinks in proportion to fill `available`.
QList<double> of(const QList<TableColumn> &columns, double available);

// After a column is added, duplicated or deleted: every column takes the share of the width
// it now gets, so the shares add up to 1. Nothing changes without a width to share or
// columns.
void rebalance(FloatingTable &table, double available);

// Dragging the divider right of column `left` by `dx`, from the widths the columns had at the
// press, in a table `available` points wide: the pair beside it trades width, each keeping at
// least 56 (or half the pair when narrower); the rest keep theirs; then every column stores
// its share. The live record of the drag, without an undo step of its own; none for a divider
// that is not there or without room.
std::optional<FloatingTable> withDividerDragged(const FloatingTable &table,
                                                const QList<double> &startWidths,
                                                qsizetype left, double dx, double available);

// Fitting column `column` to `wanted` points (its widest text with its insets): it takes that
// width, at least 56 and at most 60 % of `available`; the others give or take the difference
// in proportion to their widths, none below 56: "Auto-Fit Table Column". None with fewer than
// two columns or no room.
std::optional<TableEdit> autoFit(const FloatingTable &table, qsizetype column, double wanted,
                                 double available);

} // namespace TableColumnWidths
