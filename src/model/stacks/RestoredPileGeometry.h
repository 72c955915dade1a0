#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>

// Whether the frames the launch restore finds already form a pile (the pile's own geometry is
// PileLayoutMath's). Screen points, y upwards. Pure.
namespace RestoredPileGeometry {

// Same left edge and size within `tolerance`; each top at least step - 0.5 above the one
// before, every rise within `tolerance` of the first.
bool isRegularPile(const QList<Rect> &frames, double tolerance = 2, double step = 17);

} // namespace RestoredPileGeometry
