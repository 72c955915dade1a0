#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <optional>

// Which way a sidebar drag scrolls the list and which row it brings in next (library-window
// coordinates, y down).
namespace SidebarAutoScrollRules {

// How close to the list's top or bottom edge the pointer of a drag starts scrolling.
inline constexpr double dragEdge = 26;

// -1 towards the top, +1 towards the bottom, 0 not at all: at or beyond an edge zone of
// `edge` points, unless the list is unknown or the pointer is more than 40 points beside it.
int autoScrollDirection(Point point, const Rect &list, double edge);

// The row, by its index in list order, just beyond the fully visible ones (1 point of slack)
// in direction `direction`; none at either end, without a visible row or a known list.
std::optional<int> autoScrollTargetIndex(int direction, const QList<std::optional<Rect>> &frames,
                                         const Rect &list);

} // namespace SidebarAutoScrollRules
