/*
 * Works out drop targets from row frames and a pointer position, without keeping any state. The
 * folder functions first pair each folder with its reported frame, then test the pointer against
 * those rows. Insertion follows the rows' midpoints, while combining needs the middle part of a
 * row. The resulting index refers to the full folder list and is turned into a folder by
 * folderBeforeIndex().
 */
#include "library/sidebar/drag/SidebarDragRules.h"

#include "library/cards/CardDropHitTest.h"
#include "model/note/NoteFolder.h"

#include <algorithm>

namespace {

// How far beside the column (and above the first category) a pointer still counts.
constexpr double sidebarDragRulesSlack = 12;
// The share of a row's height at its top and its bottom that inserts instead of combining.
constexpr double sidebarDragRulesInsertBand = 0.3;

// The position counts in the full folder list and not among the framed rows, so an index stays
// right when some folders have no frame.
struct SidebarDragRulesRow
{
    int position = 0;
    Rect frame;
};

QList<SidebarDragRulesRow> sidebarDragRulesFramedFolders(const QList<NoteFolder> &folders,
                                                         const QList<LibraryFolderFrame> &frames)
{
    QList<SidebarDragRulesRow> rows;
    for (int i = 0; i < folders.size(); ++i) {
        if (const std::optional<Rect> frame = SidebarDragRules::folderFrame(frames, folders[i].id))
            rows.append({i, *frame});
    }
    return rows;
}

} // namespace

namespace SidebarDragRules {

std::optional<Rect> folderFrame(const QList<LibraryFolderFrame> &frames, const QUuid &folderID)
{
    const LibrarySection section = LibrarySection::folder(folderID);
    for (const LibraryFolderFrame &row : frames) {
        if (row.section == section)
            return row.frame;
    }
    return std::nullopt;
}

std::optional<QString> categoryDropTarget(const QStringList &order,
                                          const QHash<QString, Rect> &frames, Point point)
{
    // Collected in the given order, not sorted by position, so the first and last entries bound
    // the area only if the order matches the rows from top to bottom.
    QList<QPair<QString, Rect>> framed;
    for (const QString &id : order) {
        const auto frame = frames.constFind(id);
        if (frame != frames.cend())
            framed.append({id, *frame});
    }
    if (framed.isEmpty())
        return std::nullopt;
    const Rect &first = framed.first().second;
    const Rect &last = framed.last().second;
    // The first row sets the column's left and right limits for all rows.
    if (point.x < first.minX() - sidebarDragRulesSlack ||
        point.x > first.maxX() + sidebarDragRulesSlack ||
        point.y < first.minY() - sidebarDragRulesSlack || point.y > last.maxY())
        return std::nullopt;
    for (const auto &[id, frame] : framed) {
        // The upper half of a row means in front of it, the lower half in front of the next. With
        // rows at 0 to 30 and 30 to 60, y 10 gives the first, y 20 the second and y 50 the end.
        if (frame.midY() > point.y)
            return id;
    }
    return QStringLiteral("deleted");
}

std::optional<QUuid> folderMergeTarget(const QList<NoteFolder> &folders,
                                       const QList<LibraryFolderFrame> &frames,
                                       const QUuid &draggedID, Point point)
{
    for (const auto &[position, frame] : sidebarDragRulesFramedFolders(folders, frames)) {
        const NoteFolder &folder = folders[position];
        if (folder.id == draggedID || frame.isEmpty())
            continue;
        // A row 30 high at y 100 has bands of 9, which leaves a core from 109 to 121.
        const double band = frame.height() * sidebarDragRulesInsertBand;
        const Rect core(frame.minX(), frame.minY() + band, frame.width(),
                        frame.height() - 2 * band);
        if (core.contains(point))
            return folder.id;
    }
    return std::nullopt;
}

std::optional<int> folderInsertionIndex(const QList<NoteFolder> &folders,
                                        const QList<LibraryFolderFrame> &frames,
                                        const std::optional<QUuid> &draggedID, Point point)
{
    QList<SidebarDragRulesRow> rows = sidebarDragRulesFramedFolders(folders, frames);
    // Puts the rows in screen order for the midpoint search; rows at the same height keep their
    // display order.
    std::ranges::stable_sort(rows, {},
                             [](const SidebarDragRulesRow &row) { return row.frame.minY(); });
    if (rows.isEmpty())
        return std::nullopt;
    const Rect &first = rows.first().frame;
    // Only the sideways distance is limited. Above the rows the index is that of the topmost one,
    // and below them it is the end of the list.
    if (point.x < first.minX() - sidebarDragRulesSlack ||
        point.x > first.maxX() + sidebarDragRulesSlack)
        return std::nullopt;

    int index = int(folders.size());
    for (const SidebarDragRulesRow &row : rows) {
        if (row.frame.midY() > point.y) {
            index = row.position;
            break;
        }
    }

    const auto dragged = std::ranges::find_if(
        folders, [&](const NoteFolder &folder) { return draggedID && folder.id == *draggedID; });
    // Without a dragged folder, or with one that is not in the list, there is no pin group to keep
    // to.
    if (dragged == folders.cend())
        return index;
    // Counts up to the first unpinned folder, which relies on the list having its pinned folders
    // in front.
    const int pinnedCount = int(std::ranges::distance(
        folders.cbegin(),
        std::ranges::find_if(folders, [](const NoteFolder &folder) { return !folder.pinned(); })));
    // With 2 pinned folders of 5, a pinned one aimed at 4 is held at 2, behind the last pinned,
    // and an unpinned one aimed at 0 is raised to 2, in front of the first unpinned.
    return dragged->pinned() ? std::min(index, pinnedCount) : std::max(index, pinnedCount);
}

std::optional<QUuid> folderBeforeIndex(const QList<NoteFolder> &folders, int index)
{
    // An index equal to the size is a valid result of the insertion rule and means the end.
    if (index >= 0 && index < folders.size())
        return folders[index].id;
    return std::nullopt;
}

} // namespace SidebarDragRules
