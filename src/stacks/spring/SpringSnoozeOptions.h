#pragma once

#include <array>

// How long "Hide Spring" hides the Spring, in seconds, by option: 10 minutes, 1, 3 and 24 hours.
inline constexpr std::array<double, 4> springSnoozeSeconds{600, 3600, 10800, 86400};
