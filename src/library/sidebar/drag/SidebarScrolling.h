#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>

class SidebarHost;
struct FolderScrollRequest;

// Bringing rows into view: a category or a folder to the centre of the list (once per change
// of the target), and the auto-scroll step of a drag to the top or bottom edge, animated unless
// motion is reduced.
namespace SidebarScrolling {

void centreCategory(SidebarHost &host, const QString &categoryID);
void centreFolder(SidebarHost &host, const QUuid &folderID);
void followScrollRequest(SidebarHost &host, const FolderScrollRequest &request);

} // namespace SidebarScrolling
