#pragma once

#include "model/values/ScreenLayout.h"

#include <optional>

// Which screen a window is on and which screen an arranging command acts on, as pure rules
// over a display snapshot. A display is known by its name, which survives the system making
// new screen objects after a display change.
namespace ArrangeTarget {

// The screen the frame mostly lies on; none when it lies on none.
std::optional<ScreenInfo> screenOfFrame(const ScreenLayout &layout, const Rect &frame);
// The same screen, or another snapshot of the same display. A screen without a name matches
// only itself.
bool isSameDisplay(const ScreenInfo &a, const ScreenInfo &b);
// The screen of the key window when it is on the desktop in view and on a screen, else the
// screen under the pointer; none only without any screen.
std::optional<ScreenInfo> targetScreen(const ScreenLayout &layout,
                                       const std::optional<Rect> &keyWindowFrame);

} // namespace ArrangeTarget
