#pragma once

#include "model/appearance/OverviewChromeColors.h"

// The desktop's label greys by rank, as the library's list draws its texts and rules: primary
// for titles, secondary for details, tertiary and quaternary for what is empty or fainter.
namespace LibraryListTextStyles {

// The plain colour: black or white, for fills and rules drawn at their own opacity.
inline constexpr AppearanceGrey primaryColor{{0, 1}, {1, 1}};
inline constexpr AppearanceGrey primary{{0, 0.85}, {1, 0.85}};
inline constexpr AppearanceGrey secondary{{0, 0.5}, {1, 0.55}};
inline constexpr AppearanceGrey tertiary{{0, 0.26}, {1, 0.25}};
inline constexpr AppearanceGrey quaternary{{0, 0.1}, {1, 0.1}};

} // namespace LibraryListTextStyles
