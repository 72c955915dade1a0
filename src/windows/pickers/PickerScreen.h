#pragma once

#include "model/values/Geometry.h"

// Where a caret picker finds the pointer, in the design's screen space.
namespace PickerScreen {

// Where the pointer is: the window system's answer, else what Qt last saw.
Point pointer();

} // namespace PickerScreen
