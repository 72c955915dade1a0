/*
 * Divides a given width into the list's column rectangles, with the title alone absorbing changes
 * in width.
 */
#include "library/list/LibraryListColumns.h"

#include <algorithm>

namespace {

constexpr int libraryColumnsInset = 20;
constexpr int libraryColumnsSpacing = 16;
constexpr int libraryColumnsTitleMin = 160;
constexpr int libraryColumnsTitleMax = 440;
constexpr int libraryColumnsFolder = 150;
constexpr int libraryColumnsModified = 104;
constexpr int libraryColumnsSize = 78;
constexpr int libraryColumnsColor = 110;
constexpr int libraryColumnsActions = 32;
// Six gaps: between the six columns and the flexible rest after them.
constexpr int libraryColumnsFixed =
    2 * libraryColumnsInset + 6 * libraryColumnsSpacing + libraryColumnsFolder +
    libraryColumnsModified + libraryColumnsSize + libraryColumnsColor + libraryColumnsActions;

} // namespace

// The fixed parts add up to 40 + 96 + 474 = 610. A width of 900 gives the title 290, so Folder
// starts at 20 + 290 + 16 = 326. Up to 770 the title stays at 160, and from 1050 on it stays at
// 440; below 734 the actions column runs past the right edge.
LibraryListColumns LibraryListColumns::forWidth(int width, int height)
{
    const int titleWidth =
        std::clamp(width - libraryColumnsFixed, libraryColumnsTitleMin, libraryColumnsTitleMax);
    LibraryListColumns columns;
    int x = libraryColumnsInset;
    const auto next = [&](int columnWidth) {
        const QRect rect(x, 0, columnWidth, height);
        x += columnWidth + libraryColumnsSpacing;
        return rect;
    };
    // The calls must keep this order, since each one moves x on to the next column.
    columns.title = next(titleWidth);
    columns.folder = next(libraryColumnsFolder);
    columns.modified = next(libraryColumnsModified);
    columns.size = next(libraryColumnsSize);
    columns.color = next(libraryColumnsColor);
    columns.actions = next(libraryColumnsActions);
    return columns;
}
