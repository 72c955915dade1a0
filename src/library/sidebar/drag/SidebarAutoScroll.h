#pragma once

#include <QtCore/QUuid>
#include <optional>

class SidebarHost;

// The list scrolling by itself while a sidebar drag rests at its top or bottom edge: a
// repeating 0.1 s turn that brings the next row beyond the fully visible ones into view, one
// row per turn, in a fixed direction per run.
namespace SidebarAutoScroll {

// Starts, replaces or (0) stops the repeating turn; the same direction again changes nothing.
void setFolderAutoScroll(SidebarHost &host, int direction);
// One turn: the next category is centred, or a folder drag's drop target is refreshed and the
// next folder row is asked to the edge.
void autoScrollTick(SidebarHost &host, int direction);
std::optional<QUuid> folderAutoScrollTarget(SidebarHost &host, int direction);

} // namespace SidebarAutoScroll
