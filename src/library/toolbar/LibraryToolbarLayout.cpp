/*
 * Picks one of three fixed layouts by window width, narrowest first: 1029 gives tight, 1030
 * compact and 1320 regular.
 */
#include "library/toolbar/LibraryToolbarLayout.h"

#include <cmath>

LibraryToolbarLayout LibraryToolbarLayout::forWidth(double windowWidth)
{
    // Without the finite test, NaN and positive infinity would fail both comparisons and come out
    // as regular.
    if (!std::isfinite(windowWidth) || windowWidth < 1030)
        return {LibraryToolbarDensity::tight, 160, 0, false};
    if (windowWidth < 1320)
        return {LibraryToolbarDensity::compact, 230, 1, false};
    return {LibraryToolbarDensity::regular, 320, 2, true};
}
