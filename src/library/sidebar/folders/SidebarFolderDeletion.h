#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>

class SidebarHost;
struct FolderMergeRequest;
struct NoteFolder;

// What deleting and combining folders do. Deleting removes only the folder (its notes stay,
// unfiled from it); combining files the source's notes into the destination and removes the
// source. A shown folder that goes away gives way to its neighbour, else to All Notes.
namespace SidebarFolderDeletion {

// "Delete Folder" in the question.
void confirmFolderDeletion(SidebarHost &host, const NoteFolder &folder);
// The Delete command: asks about the shown folder when it holds notes, removes an empty one
// at once; nothing when no existing folder is shown.
void deleteSelectedFolderCommand(SidebarHost &host);

QString combineFoldersMessage(const FolderMergeRequest &request);
// "Combine" in the question; nothing when either folder has gone meanwhile.
void performFolderMerge(SidebarHost &host, const FolderMergeRequest &request);

} // namespace SidebarFolderDeletion
