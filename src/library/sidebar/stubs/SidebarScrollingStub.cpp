/*
 * Accepts requests to centre or follow a row and leaves the scroll position alone.
 */
#include "library/sidebar/SidebarScrolling.h"

namespace SidebarScrolling {
void centreCategory(SidebarHost &, const QString &) {}
void centreFolder(SidebarHost &, const QUuid &) {}
void followScrollRequest(SidebarHost &, const FolderScrollRequest &) {}
} // namespace SidebarScrolling
