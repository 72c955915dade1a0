/*
 * Works out the geometry of a button drag and the reordering that follows a drop. The offset from
 * grabOffset is taken once at the start and then subtracted by ghostCentre for each cursor
 * position; dropTarget names the button under the cursor, and swapped exchanges two buttons in the
 * order.
 */
#include "model/popover/InsertGridDrag.h"

namespace InsertGridDrag {

std::optional<ChevronSide> chevronSideAt(double gridX)
{
    // Moves from grid to row space: grid x -20 becomes 0, and grid x 352 becomes 372, where the
    // right column begins.
    const double x = gridX + chevronColumnWidth;
    if (x >= 0 && x <= chevronColumnWidth)
        return ChevronSide::left;
    if (x >= rowWidth - chevronColumnWidth && x <= rowWidth)
        return ChevronSide::right;
    return std::nullopt;
}

Size grabOffset(Point start, const std::optional<Rect> &cellFrame)
{
    if (!cellFrame)
        return {};
    return {start.x - cellFrame->midX(), start.y - cellFrame->midY()};
}

Point ghostCentre(Point cursor, Size grabOffset)
{
    // A cell centred at (50, 20) and grabbed at (60, 25) has offset (10, 5), so a cursor at (100,
    // 40) puts the copy's centre at (110, 35).
    return {cursor.x + chevronColumnWidth - grabOffset.width, cursor.y - grabOffset.height};
}

std::optional<InsertButtonID> dropTarget(const QList<InsertButtonID> &pageButtons,
                                         const QHash<InsertButtonID, Rect> &frames, Point cursor)
{
    // Only the given page's buttons are tried, so a frame recorded for a button of another page
    // cannot take the drop.
    for (InsertButtonID button : pageButtons) {
        const auto frame = frames.find(button);
        if (frame != frames.end() && frame->contains(cursor))
            return button;
    }
    return std::nullopt;
}

std::optional<QList<InsertButtonID>> swapped(QList<InsertButtonID> order, InsertButtonID a,
                                             InsertButtonID b)
{
    const qsizetype first = order.indexOf(a);
    const qsizetype second = order.indexOf(b);
    if (a == b || first < 0 || second < 0)
        return std::nullopt;
    order.swapItemsAt(first, second);
    return order;
}

} // namespace InsertGridDrag
