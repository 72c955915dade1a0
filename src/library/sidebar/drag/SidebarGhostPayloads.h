#pragma once

#include <QtCore/QString>
#include <optional>

class SidebarHost;
struct FolderDragGhostPayload;
struct NoteFolder;

// What the lifted copy of a dragged folder or category row shows, placed over the row as it
// stands in the sidebar; none while the sidebar or the row has no known frame (the drag then
// runs without a ghost), and none for Recently Deleted, which never moves.
namespace SidebarGhostPayloads {

std::optional<FolderDragGhostPayload> folderGhostPayload(SidebarHost &host,
                                                         const NoteFolder &folder);
std::optional<FolderDragGhostPayload> categoryGhostPayload(SidebarHost &host,
                                                           const QString &categoryID);

} // namespace SidebarGhostPayloads
