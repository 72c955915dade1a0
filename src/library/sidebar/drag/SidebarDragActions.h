#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

class NoteStore;
class SidebarHost;
struct LibraryFolderFrame;
struct NoteFolder;

// What a sidebar drag does to the shared state, the store and the cursor as the pointer moves
// and is released: a category moves in the stored order, a folder moves within its pin group
// or asks to be combined with the folder it was dropped on. Points are library-window
// coordinates. The pointer's events come from SidebarDragTracker.
namespace SidebarDrag {

QList<NoteFolder> sortedFolders(const NoteStore &store);
QStringList categoryOrder(const SidebarHost &host);
// The folder rows a drag knows: those the sidebar reported as drop rows (none while its counts
// are frozen), each at its whole row's frame. Drop rows are cut to the visible list for card
// drops; a drag takes a partly hidden row for what it is, so that the list scrolls it into
// view and its ghost is the whole row.
QList<LibraryFolderFrame> folderRowFrames(const SidebarHost &host);

// Begins a drag of the movable row under `start` when none runs, then follows the pointer:
// ghost offset, closed hand, drop target and auto-scroll. False when nothing is dragged (the
// press was on no movable row).
bool follow(SidebarHost &host, Point start, Point location);
// Applies the drop at `location`, computed afresh, and clears the drag.
void drop(SidebarHost &host, Point location);

// The merge target and insertion index at the last pointer position, written when they change.
void updateFolderDropTarget(SidebarHost &host, const QUuid &folderID);
// The category drop target again at the last pointer position, after the rows moved under it.
void refreshCategoryDropTarget(SidebarHost &host);
void clearFolderDragState(SidebarHost &host);
void endCategoryDrag(SidebarHost &host);
void popFolderDragCursor(SidebarHost &host);
// After the gesture ended or was cancelled: whatever is left of the drag goes; nothing drops.
// Leaves a drag that has started again alone.
void cleanUpAfterGesture(SidebarHost &host);

} // namespace SidebarDrag
