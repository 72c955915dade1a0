#pragma once

#include "model/tables/TableCellBounds.h"
#include "model/tables/TableEdit.h"

#include <optional>

// Dragging a selected block of cells elsewhere in the grid, or copying it there.
namespace TableRangeMove {

enum class Mode { move, copy };

// Where the block lands with its top-left cell on `target`; none when it would reach past the
// last row or column.
std::optional<TableCellBounds> landing(const FloatingTable &table, const TableCellBounds &source,
                                       TableCellIndex target);

struct Result
{
    TableEdit edit;
    // The cells the block now covers, to select.
    TableCellBounds landing;
};

// The block read whole (text, links, format; missing cells as empty ones), its source cells
// cleared unless copying, then written at the landing, so an overlapping move keeps every
// value: "Move Cells" or "Copy Cells". Short rows are first given empty cells so no value is
// lost. None when the block would not move or does not fit.
std::optional<Result> apply(const FloatingTable &table, const TableCellBounds &source,
                            TableCellIndex target, Mode mode);

} // namespace TableRangeMove
