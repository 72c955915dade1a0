#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <optional>

struct LibraryFolderFrame;
struct NoteFolder;

// Where a dragged sidebar row would land, from the pointer and the rows' frames (library-window
// coordinates, y down). Folders are given in display order; rows without a frame take no part.
namespace SidebarDragRules {

// The row frame of a folder among the drop rows; none when it has not been reported.
std::optional<Rect> folderFrame(const QList<LibraryFolderFrame> &frames, const QUuid &folderID);

// The category the dragged one would stand in front of; "deleted" for the end of the movable
// ones; none off the category rows (12 points of slack left, right and above, none below).
std::optional<QString> categoryDropTarget(const QStringList &order,
                                          const QHash<QString, Rect> &frames, Point point);

// The folder whose row core (the middle 40% of its height) holds the point; never the dragged
// folder itself nor a row of no size.
std::optional<QUuid> folderMergeTarget(const QList<NoteFolder> &folders,
                                       const QList<LibraryFolderFrame> &frames,
                                       const QUuid &draggedID, Point point);

// The insertion index into `folders`; none more than 12 points beside the column. A pinned
// dragged folder stays among the leading pinned ones, an unpinned one after them.
std::optional<int> folderInsertionIndex(const QList<NoteFolder> &folders,
                                        const QList<LibraryFolderFrame> &frames,
                                        const std::optional<QUuid> &draggedID, Point point);

// The folder a drop at `index` puts the dragged one in front of; none for the end.
std::optional<QUuid> folderBeforeIndex(const QList<NoteFolder> &folders, int index);

} // namespace SidebarDragRules
