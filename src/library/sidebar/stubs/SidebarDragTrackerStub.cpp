/*
 * Tracks no drags: eventFilter() answers false, so watched events reach their receivers as usual.
 */
#include "library/sidebar/SidebarDragTracker.h"

SidebarDragTracker::SidebarDragTracker(SidebarHost &, QObject *parent) : QObject(parent) {}
SidebarDragTracker::~SidebarDragTracker() = default;
void SidebarDragTracker::cleanUp() {}
bool SidebarDragTracker::eventFilter(QObject *, QEvent *) { return false; }
