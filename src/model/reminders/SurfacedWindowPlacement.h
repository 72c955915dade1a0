#pragma once

#include "model/values/Geometry.h"

#include <optional>

// Where a note surfacing for a reminder goes on the screen under the pointer: no larger than
// that screen, at the same relative place it had on its own screen, else in the middle.
namespace SurfacedWindowPlacement {

// `current` and `target` are the screens' usable areas; `current` is none when the window's
// centre is on no screen.
Rect onScreen(const Rect &window, const std::optional<Rect> &current, const Rect &target);

} // namespace SurfacedWindowPlacement
