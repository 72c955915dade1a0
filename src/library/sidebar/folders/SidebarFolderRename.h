#pragma once

class SidebarHost;
struct NoteFolder;

// Creating a folder and renaming one in its row. At most one name field is open at a time;
// opening another, or New Folder, first stores what was typed in the open one. Return, a click
// elsewhere in the window or the loss of focus stores the name, Escape drops it.
namespace SidebarFolderRename {

// Opens the folder's name field holding its name.
void beginFolderRename(SidebarHost &host, const NoteFolder &folder);
// Ends the rename of `folder` (the row's copy) and stores the typed name when it is not blank
// and differs; nothing when another folder's field, or none, is open.
void commitFolderRename(SidebarHost &host, const NoteFolder &folder);
void cancelFolderRename(SidebarHost &host);

// Stores an open rename, creates a folder under the next free "Untitled" name, then on the
// next turn shows it and asks for its row to be brought into view, and on the turn after opens
// its name field.
void createNewFolder(SidebarHost &host);

} // namespace SidebarFolderRename
