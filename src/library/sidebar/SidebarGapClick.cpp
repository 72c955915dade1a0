/*
 * Turns a click between folder rows into a folder selection, using the row frames last reported to
 * the card drag controller. The choice itself is pure geometry on the rows passed in; only
 * handleSidebarTap touches the host.
 */
#include "library/sidebar/SidebarGapClick.h"

#include "library/cards/LibraryCardDragController.h"
#include "library/sidebar/SidebarHost.h"
#include "library/sidebar/folders/SidebarFolderRules.h"
#include "model/note/NoteFolder.h"
#include "store/NoteStore.h"

#include <algorithm>

namespace SidebarGapClick {

std::optional<QUuid> folderForClick(const QList<LibraryFolderFrame> &rows, double y)
{
    QList<LibraryFolderFrame> folders;
    for (const LibraryFolderFrame &row : rows) {
        if (row.section.isFolder())
            folders.append(row);
    }
    // The gap search compares neighbours, so the rows must run from top to bottom whatever order
    // they were reported in.
    std::ranges::stable_sort(folders, {},
                             [](const LibraryFolderFrame &row) { return row.frame.minY(); });
    if (folders.isEmpty())
        return std::nullopt;
    const auto idAt = [&](qsizetype index) {
        return folders.at(index).section.folderId();
    };
    const Rect &first = folders.first().frame;
    if (y >= first.minY() - edgeReach && y < first.minY())
        return idAt(0);
    for (qsizetype k = 1; k < folders.size(); ++k) {
        const double top = folders.at(k - 1).frame.maxY();
        const double bottom = folders.at(k).frame.minY();
        const double gap = bottom - top;
        // Overlapping rows and gaps wider than the limit are skipped whole, even for a click close
        // to a row.
        if (gap < 0 || gap > largestGap || y < top || y > bottom)
            continue;
        // For a gap from 100 to 120, y = 110 gives 10 >= 10 and the upper row; y = 111 gives 9 >=
        // 11, false, and the lower.
        return idAt(bottom - y >= y - top ? k - 1 : k);
    }
    const Rect &last = folders.last().frame;
    if (y > last.maxY() && y <= last.maxY() + edgeReach)
        return idAt(folders.size() - 1);
    return std::nullopt;
}

void handleSidebarTap(SidebarHost &host, double y)
{
    const auto chosen = folderForClick(host.cardDrag().folderFrames(), y);
    if (!chosen)
        return;
    // The frames may be older than the store, so the folder is looked up again before it is
    // selected.
    if (const auto folder = host.store().folderByID(*chosen))
        SidebarFolderRules::selectFolder(host, folder->id);
}

} // namespace SidebarGapClick
