#pragma once

#include "model/library/LibrarySection.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtGui/QColor>
#include <optional>

class SidebarHost;
struct NoteFolder;
struct SidebarState;

// The rules of the folder rows: selecting a folder, the folder's tint, what a double click
// opens, the accessible moves inside a pin group, where the insertion lines of a folder drag
// show and the name of a new folder (the drop highlight's test is the row look's isDropTarget).
// They read and write the shared sidebar state and go to the store for every change.
namespace SidebarFolderRules {

// Row-local x below this is the row's icon area.
inline constexpr double iconAreaWidth = 34;

// Shows the folder unless its name field is open or it is already shown.
void selectFolder(SidebarHost &host, const QUuid &folderID);

// The folder symbol's colour, fitted to the appearance.
QColor folderTint(SidebarHost &host, const QUuid &folderID);

// In the icon area: the emoji picker for a folder with an emoji, else the colour popover;
// elsewhere the name field. Nothing while the folder's name field is open.
void handleFolderRowDoubleTap(SidebarHost &host, double rowLocalX, const NoteFolder &folder);

// Where moving the folder one step (-1 up, +1 down) inside its pin group puts it: the folder
// it then stands before, or an empty anchor for the group's end; none when it cannot move.
std::optional<std::optional<QUuid>> moveStepAnchor(QList<NoteFolder> folders, const QUuid &folderID,
                                                   int step);
void moveFolderByStep(SidebarHost &host, const QUuid &folderID, int step);

// The insertion lines of a folder drag: above the row at the drop index, and below the last row
// when the index is one past it.
bool showsInsertionLineAbove(const SidebarState &state, int index);
bool showsInsertionLineBelow(const SidebarState &state, int index, bool isLast);

// "Untitled", else "Untitled 1", "Untitled 2" … whichever no folder is named yet (case counts).
QString nextUntitledFolderName(const QList<NoteFolder> &folders);

} // namespace SidebarFolderRules
