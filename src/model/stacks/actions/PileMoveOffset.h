#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <optional>

// Whether a pile's windows were moved together. Each offset is a member window's distance from
// its stored frame, in stack order (a hovered member's lift already taken off); the first one
// is the reference. The pile moved as a whole when every later offset lies within 1 pt of the
// reference on both axes and the reference itself is more than 1 pt on one of them.
namespace PileMoveOffset {

inline constexpr double tolerance = 1;

// The reference offset when the pile moved as a whole; none for no offsets, a move within the
// tolerance or members that moved apart.
std::optional<Point> wholePileOffset(const QList<Point> &offsets);

} // namespace PileMoveOffset
