/*
 * Adds no rows and opens no menu, whatever the folder.
 */
#include "library/sidebar/SidebarFolderMenu.h"

namespace SidebarFolderMenu {
void fill(QMenu &, SidebarHost &, const QUuid &) {}
void popUp(SidebarHost &, const QUuid &, const QPoint &) {}
} // namespace SidebarFolderMenu
