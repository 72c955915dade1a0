#pragma once

#include "model/values/Geometry.h"

#include <QtGui/QColor>

// What the library window draws behind its title and toolbar, in window coordinates (points,
// y downward): a plain band over the sidebar's top and one over the content's top, parted by a
// 1-point gap where the sidebar divider shows, each fading out over its last 12 %; a hairline
// along the toolbar's lower edge; and the divider's own colour. `inset` is the height of the
// toolbar band above the content.
namespace LibraryChromeBackdrop {

inline constexpr double sidebarWidth = 280;
inline constexpr double dividerWidth = 1;
// The band is opaque down to this fraction of its height, then fades to nothing.
inline constexpr double fadeStart = 0.88;

// max(inset - 18, 40) + 10: with an inset of 58 or less, 50.
double sidebarBandHeight(double inset);
// inset + 10.
double contentBandHeight(double inset);

struct Bands
{
    Rect sidebar;  // x 0, 280 wide
    Rect content;  // from x 281 to the window's edge
    Rect hairline; // 1 high at y = inset, from x 281 to 1 point short of the edge
};
Bands bands(double windowWidth, double inset);

// Black at 0.17 over the sidebar's band in the dark appearance, nothing in the light one.
QColor sidebarDarkening(bool isDark);
// White at 0.09 (dark) or black at 0.1 (light).
QColor hairlineColor(bool isDark);
// White at 0.06 (dark) or black at 0.07 (light).
QColor dividerColor(bool isDark);

} // namespace LibraryChromeBackdrop
