#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <optional>

// The Full Picture panel's origin is remembered per display, relative to the origin of that
// display's visible frame, so it lands at the same spot after the display moves in the
// arrangement. Stored under the display number written in decimal.
namespace FanPanelOrigin {

QString displayKey(quint32 displayNumber);
// The origin to store for a panel at `origin` on the display with this visible frame; none
// when the result would not be finite.
std::optional<Point> relativeToVisibleFrame(Point origin, const Rect &visibleFrame);
// The screen origin a stored point stands for on the display with this visible frame; none
// when the result would not be finite.
std::optional<Point> onVisibleFrame(Point stored, const Rect &visibleFrame);

} // namespace FanPanelOrigin
