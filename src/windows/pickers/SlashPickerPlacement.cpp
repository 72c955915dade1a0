/*
 * Works out panel frames from a caret or pointer position, with y growing upward, so minY is a
 * lower edge. The two frame functions place the panel first and then clamp it; folderPanelHeight
 * supplies a height from the folder count alone.
 */
#include "windows/pickers/SlashPickerPlacement.h"

#include <algorithm>

namespace SlashPickerPlacement {

namespace {

constexpr double caretGap = 6;
constexpr double areaMargin = 4;
constexpr double folderRowHeight = 32;
constexpr int visibleFolderRows = 10;

bool isZero(const Rect &rect)
{
    return rect == Rect();
}

} // namespace

Rect reminderFrame(const Rect &anchor, Point pointer, const std::optional<Rect> &visible, Size size)
{
    const Point at = isZero(anchor) ? pointer : Point{anchor.minX(), anchor.minY()};
    double x = at.x - reminderInset;
    // With the caret's lower-left corner at (100, 500) and a size of 272 by 240, the origin is
    // (80, 280). The panel's top is then 520, and the dropdown inside its inset of 20 starts at
    // 500.
    double y = at.y - size.height + reminderInset;
    if (visible) {
        x = std::max(x, visible->minX());
        // Applied after the left limit, so the right edge wins when the panel is too wide.
        x = std::min(x, visible->maxX() - size.width);
        y = std::max(y, visible->minY());
    }
    return {x, y, size.width, size.height};
}

Rect besideCaret(const Rect &anchor, Point pointer, const Rect &area, Size size)
{
    const bool atPointer = isZero(anchor);
    const double x = atPointer ? pointer.x : anchor.minX();
    const double lowEdge = atPointer ? pointer.y : anchor.minY();
    const double highEdge = atPointer ? pointer.y : anchor.maxY();
    double y = lowEdge - caretGap - size.height;
    // With a caret from 100 to 120, a height of 200 and an area starting at 0, below would be
    // -106, so the panel goes to 126.
    if (y < area.minY())
        y = highEdge + caretGap;
    const double placedX =
        std::min(area.maxX() - size.width - areaMargin, std::max(x, area.minX() + areaMargin));
    const double placedY =
        std::min(area.maxY() - size.height - areaMargin, std::max(y, area.minY() + areaMargin));
    return {placedX, placedY, size.width, size.height};
}

double folderPanelHeight(int folderCount)
{
    constexpr double border = 2;
    constexpr double listPadding = 8;
    const double actions = 2 * folderRowHeight;
    if (folderCount <= 0)
        return actions + border;
    // Three folders give 96 + 64 + 8 + 2 = 170; twelve count as ten and give 394.
    return std::min(folderCount, visibleFolderRows) * folderRowHeight + actions + listPadding +
           border;
}

} // namespace SlashPickerPlacement
