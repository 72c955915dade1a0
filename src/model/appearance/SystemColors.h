#pragma once

#include "model/values/Rgb.h"

// The desktop's named colours that controls use as they are, whatever the user's accent.
namespace SystemColors {

inline constexpr Rgb systemOrange{255 / 255.0, 149 / 255.0, 0 / 255.0};
inline constexpr Rgb systemRed{255 / 255.0, 59 / 255.0, 48 / 255.0};

} // namespace SystemColors
