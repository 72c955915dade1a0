#include "library/window/LibraryChromeBackdrop.h"

#include <algorithm>

namespace LibraryChromeBackdrop {

namespace {

constexpr double chromeBackdropOverhang = 10;  // how far each band reaches below its top part
constexpr double chromeBackdropShortfall = 18; // the sidebar's band stops this far above
constexpr double chromeBackdropSidebarFloor = 40;

} // namespace

double sidebarBandHeight(double inset)
{
    // The floor first, so an inset that is not a number gives the floor.
    return std::max(chromeBackdropSidebarFloor, inset - chromeBackdropShortfall) +
           chromeBackdropOverhang;
}

double contentBandHeight(double inset)
{
    return inset + chromeBackdropOverhang;
}

Bands bands(double windowWidth, double inset)
{
    const double contentX = sidebarWidth + dividerWidth;
    const double contentWidth = std::max(windowWidth - contentX, 0.0);
    Bands result;
    result.sidebar = Rect(0, 0, sidebarWidth, sidebarBandHeight(inset));
    result.content = Rect(contentX, 0, contentWidth, contentBandHeight(inset));
    result.hairline = Rect(contentX, inset, std::max(contentWidth - 1, 0.0), 1);
    return result;
}

QColor sidebarDarkening(bool isDark)
{
    return QColor::fromRgbF(0, 0, 0, isDark ? 0.17f : 0.f);
}

QColor hairlineColor(bool isDark)
{
    return isDark ? QColor::fromRgbF(1, 1, 1, 0.09f) : QColor::fromRgbF(0, 0, 0, 0.1f);
}

QColor dividerColor(bool isDark)
{
    return isDark ? QColor::fromRgbF(1, 1, 1, 0.06f) : QColor::fromRgbF(0, 0, 0, 0.07f);
}

} // namespace LibraryChromeBackdrop
