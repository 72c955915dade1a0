#pragma once

#include "model/values/Geometry.h"

#include <optional>

struct ScreenLayout;

// What a caret picker needs of the desktop, in the design's screen space.
namespace PickerScreen {

// Where the pointer is: the window system's answer, else what Qt last saw.
Point pointer();
// The visible frame of the screen the note window mostly lies on, else the main screen's;
// none without any screen.
std::optional<Rect> visibleArea(const ScreenLayout &layout, const Rect &noteFrame);

} // namespace PickerScreen
