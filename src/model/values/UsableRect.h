#pragma once

#include "model/values/Geometry.h"

#include <optional>

// The rectangle when its origin and size are finite and its width is above 0; none otherwise.
// Layout that divides by or fits into a frame checks it first.
std::optional<Rect> usableRect(const Rect &rect);
