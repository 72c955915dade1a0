#pragma once

#include "model/tables/FloatingTable.h"
#include "model/tables/TableCellBounds.h"
#include "model/tables/TableSelection.h"
#include "model/values/Geometry.h"
#include "model/values/Corner.h"

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QUuid>
#include <optional>
#include <variant>

// What a press on a table does when the button comes up without a drag.
namespace TableClick {

struct SelectCell
{
    TableFocus focus;
};
// Opens the in-place editor over `rect` (view coordinates) with its whole text selected.
struct OpenEditor
{
    TableFocus focus;
    QRectF rect;
    bool isHeader = false;
};

} // namespace TableClick

using TableClickIntent = std::variant<std::monostate, TableClick::SelectCell, TableClick::OpenEditor>;

// The table's own pointer gesture from its press to its release: what the press armed, the
// drag in progress and its markers. Pointer positions are the note's document coordinates
// (the text view's viewport, y down), which an auto-scroll leaves in place. Between gestures
// every field holds its start value. The text view leaves record and frame alone while a
// gesture changes them, and the draw pass shows the markers.
struct TableGestureState
{
    TableClickIntent pendingClickIntent;
    // A press armed a move of the whole table (or a row reorder) and the button is still down.
    bool dragSessionActive = false;
    bool didPushGestureCursor = false;
    bool didPushClosedHandCursor = false;

    bool isResizingColumn = false;
    QList<double> dragColumnStartWidths;
    qsizetype dragColumnLeftIndex = -1;

    std::optional<Corner> activeResizeCorner;

    bool rangeSelectInProgress = false;
    std::optional<TableFocus> rangeSelectAnchor;

    bool fillDragInProgress = false;
    std::optional<TableRange> fillSourceRange;

    // A pressed header or gutter band that a drag along its axis turns into a reorder.
    std::optional<QUuid> headerDragCandidateColumnID;
    std::optional<QUuid> rowGutterDragCandidateRowID;
    bool isReorderingColumn = false;
    bool isReorderingRow = false;
    std::optional<QUuid> reorderSourceColumnID;
    std::optional<QUuid> reorderSourceRowID;
    // The drop position of a dragged column or row: 0 before the first, the count after the last.
    std::optional<qsizetype> columnReorderTargetIndex;
    std::optional<qsizetype> rowReorderTargetIndex;

    bool rangeMoveInProgress = false;
    std::optional<TableRange> rangeMoveSource;
    // The cell the moved block's top-left would land on.
    std::optional<TableCellIndex> rangeMoveTargetTopLeft;

    QPointF dragStart;
    Rect dragOriginalFrame;
    // The record at the press: the gesture is one undo step from it.
    std::optional<FloatingTable> gestureStartRecord;

    // A gesture that changes the record or marks it while the button is down, the table's move
    // and corner resize aside (those are the view's dragging and resizing).
    bool isRunning() const
    {
        return isResizingColumn || rangeSelectInProgress || fillDragInProgress ||
               isReorderingColumn || isReorderingRow || rangeMoveInProgress;
    }
};
