/*
 * Provides popovers that ignore their host and whose sync changes nothing.
 */
#include "library/sidebar/SidebarFolderPopovers.h"

SidebarFolderPopovers::SidebarFolderPopovers(SidebarHost &, QObject *parent) : QObject(parent) {}
SidebarFolderPopovers::~SidebarFolderPopovers() = default;
void SidebarFolderPopovers::sync() {}
