/*
 * Fits as many columns of the narrowest card as the width holds, then widens the cards to share
 * what is left.
 */
#include "library/cards/LibraryCardGridMetrics.h"

#include <algorithm>
#include <cmath>

LibraryCardGridMetrics gridMetrics(double availableWidth)
{
    using namespace LibraryCardGrid;
    const double width = std::isfinite(availableWidth) ? std::max(availableWidth, 0.0) : 0.0;
    const double usable = std::max(width - 2 * sideInset, minCardWidth);
    // The added gutter offsets the one the last column lacks: width 1000 leaves 944 usable, and
    // 964 / 268 gives 3 columns.
    const int columns = std::max(
        1, static_cast<int>(std::floor((usable + columnGutter) / (minCardWidth + columnGutter))));
    const double cardWidth =
        std::clamp((usable - (columns - 1) * columnGutter) / columns, minCardWidth, maxCardWidth);
    return {columns, cardWidth, columns * cardWidth + (columns - 1) * columnGutter};
}
