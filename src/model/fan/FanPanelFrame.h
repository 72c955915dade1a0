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
// where it was dropped within the allowed overhang, not below the visible frame.
Point droppedFanOrigin(const Rect &frame, const Rect &dropped, const Rect &visibleFrame);
// The display a fan dropped after a drag settles on, as an index into `layout.screens`: the
// drop's target when it is still connected (displays go by name), else the one under the
// pointer, the one holding the panel's centre, the panel's own, the main one, the first. None
// without displays.
std::optional<qsizetype> droppedFanScreenIndex(const ScreenLayout &layout,
                                               const std::optional<QString> &targetName,
                                               Point panelCentre,
                                               const std::optional<QString> &panelScreenName);

} // namespace FanPanelFrame
