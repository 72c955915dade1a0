#pragma once

#include <QtCore/QPoint>
#include <QtCore/QUuid>

class QMenu;
class SidebarHost;

// The folder row's context menu.
namespace SidebarFolderMenu {

void fill(QMenu &menu, SidebarHost &host, const QUuid &folderID);
void popUp(SidebarHost &host, const QUuid &folderID, const QPoint &globalPosition);

} // namespace SidebarFolderMenu
