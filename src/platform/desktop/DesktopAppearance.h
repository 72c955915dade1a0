#pragma once

// The desktop's light or dark appearance, as this toolkit version can read it: from the
// application palette, whose window colour is dark under a dark desktop theme.
namespace DesktopAppearance {

bool isDark();

} // namespace DesktopAppearance
