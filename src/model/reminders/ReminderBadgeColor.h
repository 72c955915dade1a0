#pragma once

#include "model/values/Rgb.h"

// The reminder orange of object badges and of the underline under text a reminder points at.
inline constexpr Rgb reminderBadgeOrange{0.98, 0.62, 0.10, 1};
