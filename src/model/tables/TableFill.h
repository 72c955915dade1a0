#pragma once

#include "model/tables/TableCellBounds.h"

#include <optional>

struct FloatingTable;
struct TableEdit;

// Fills copy whole cells (text, links and format); formulas travel as typed, their references
// unchanged. There are no series: 1, 2 stretched over four rows gives 1, 2, 1, 2.
namespace TableFill {

// Where dragging the fill handle from `source` over the body cell `pointer` stretches the
// selection to: the far corner of the range from the source's top-left cell. The pointer's
// cell leads along the direction it lies furthest out of the source (ties, and a pointer
// inside, count as vertical); across that direction the range keeps at least the source.
TableCellIndex dragExtent(const TableCellBounds &source, TableCellIndex pointer);

// The fill handle's release: every cell of `target` outside `source` takes a copy of the
// source cell in the same place of the repeating pattern, which runs backwards above and
// left of the source. Cells a short row lacks are skipped on either side. "Fill Table
// Cells", also when nothing changed.
TableEdit fromBlock(const FloatingTable &table, const TableCellBounds &source,
                    const TableCellBounds &target);

// The range's top row copied into its other rows, column by column: "Fill Table Down". None
// for a range of one row.
std::optional<TableEdit> down(const FloatingTable &table, const TableCellBounds &range);
// The range's left column copied into its other columns, row by row: "Fill Table Right".
// None for a range of one column.
std::optional<TableEdit> right(const FloatingTable &table, const TableCellBounds &range);

} // namespace TableFill
