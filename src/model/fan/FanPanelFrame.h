#pragma once

#include "model/values/Geometry.h"
#include "model/values/ScreenLayout.h"

// Where the Full Picture panel stands on a display, in screen points. The fan runs along the
// bottom of the visible frame and reaches below it; a remembered place may move it sideways
// (hanging up to `sideOverhang` past the edges) and up, never below its default height.
namespace FanPanelFrame {

constexpr double maximumWidth = 1058.4;
constexpr double maximumHeight = 661.5;
constexpr double minimumWidth = 744;
constexpr double minimumHeight = 360;
constexpr double sideOverhang = 60;

// Centred along the bottom of the display's visible frame, raised by `dockInset`.
Rect fanFrame(const ScreenInfo &screen, double dockInset);
// `frame` (a fan frame) moved to a remembered origin, relative to the visible frame's origin,
// and kept within reach of that frame.
Rect positionedFanFrame(const Rect &frame, Point storedOrigin, const Rect &visibleFrame);
// Where a panel dropped at `dropped` settles on a display whose fan frame is `frame`: centred
// where it was dropped within the allowed overhang, not below its default height.
Point droppedFanOrigin(const Rect &frame, const Rect &dropped, const Rect &visibleFrame);

} // namespace FanPanelFrame
