#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <optional>

// The pile geometry the launch restore needs: whether frames already form a pile, the rise
// between members, and where a pile of n members goes on a visible frame (front lowest,
// each further member one step higher, 28-point margins). Screen points, y upwards. Pure.
namespace RestoredPileGeometry {

// Same left edge and size within `tolerance`; each top at least step - 0.5 above the one
// before, every rise within `tolerance` of the first.
bool isRegularPile(const QList<Rect> &frames, double tolerance = 2, double step = 17);
// The rise between members: the band (at least 20; 42.5 without one) for a single member,
// else the free height shared out, at most the band and at least 17.
double pileTitleBandStep(int memberCount, double visibleHeight, double frontHeight,
                         std::optional<double> titleBand);
// Member frames, front first, for a pile based on `base` (the front's place and size).
QList<Rect> placePile(const Rect &base, int memberCount, double step, const Rect &visible);

} // namespace RestoredPileGeometry
