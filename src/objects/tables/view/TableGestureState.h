#pragma once

#include "model/tables/TableSelection.h"

#include <QtCore/QUuid>
#include <optional>

// The table's own pointer gestures in progress (a column divider dragged, a range selected
// by dragging, the fill handle, a column or row reordered, a selected range moved): the text
// view leaves record and frame alone while one runs, and the draw pass shows its markers.
struct TableGestureState
{
    bool isResizingColumn = false;
    bool rangeSelectInProgress = false;
    bool fillDragInProgress = false;
    bool isReorderingColumn = false;
    bool isReorderingRow = false;
    bool rangeMoveInProgress = false;
    // The index a dragged column or row would move to.
    std::optional<qsizetype> columnReorderTargetIndex;
    std::optional<qsizetype> rowReorderTargetIndex;
    std::optional<TableRange> rangeMoveSource;
    // Row and column index of the cell the moved range's top-left would land on.
    struct CellIndex
    {
        qsizetype row = 0;
        qsizetype column = 0;
    };
    std::optional<CellIndex> rangeMoveTargetTopLeft;

    bool isRunning() const
    {
        return isResizingColumn || rangeSelectInProgress || fillDragInProgress ||
               isReorderingColumn || isReorderingRow || rangeMoveInProgress;
    }
};
