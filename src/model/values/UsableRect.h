#pragma once

#include "model/values/Geometry.h"

#include <optional>

// The rectangle when its origin and size are finite and its width is above 0; none otherwise.
// Layout that divides by or fits into a frame checks it first.
std::optional<Rect> usableRect(const Rect &rect);
// A window frame read from a file or another window can be given to a window as it is: finite,
// both sides above 0 and every value below 1,000,000 points in size.
bool isUsableWindowFrame(const Rect &frame);
