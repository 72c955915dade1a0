// Placeholder destructors of the other sidebar parts, so the library links before they merge.
#include "library/sidebar/SidebarFolderAlerts.h"
#include "library/sidebar/SidebarFolderPopovers.h"
#include "library/sidebar/SidebarFolderSection.h"

SidebarFolderAlerts::~SidebarFolderAlerts() = default;
SidebarFolderPopovers::~SidebarFolderPopovers() = default;
SidebarFolderSection::~SidebarFolderSection() = default;
