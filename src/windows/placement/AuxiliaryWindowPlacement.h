#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <optional>

struct ScreenInfo;

// Where the program's own windows other than notes (the library, the preferences) go when
// they must be on a given screen. Pure functions in screen space.
namespace AuxiliaryWindowPlacement {

// None when the screen's frame holds the window's centre; otherwise the window centred in
// the screen's visible frame, no larger than it.
std::optional<Rect> frameOnScreen(const Rect &window, const ScreenInfo &screen);
// The screen whose visible frame lies nearest to the point (0 inside it); of equals, the
// first. None without screens.
std::optional<qsizetype> nearestScreenIndex(const QList<ScreenInfo> &screens, Point point);

} // namespace AuxiliaryWindowPlacement
