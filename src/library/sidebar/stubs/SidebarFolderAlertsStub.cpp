/*
 * Shows no alerts: syncing and the delete command do nothing here.
 */
#include "library/sidebar/SidebarFolderAlerts.h"

SidebarFolderAlerts::SidebarFolderAlerts(SidebarHost &, QObject *parent) : QObject(parent) {}
SidebarFolderAlerts::~SidebarFolderAlerts() = default;
void SidebarFolderAlerts::sync() {}
void SidebarFolderAlerts::deleteSelectedFolderCommand() {}
