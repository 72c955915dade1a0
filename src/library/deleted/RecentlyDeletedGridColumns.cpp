/*
 * Works out how many equal card columns fit a width, how wide they are and where the centred block
 * starts.
 */
#include "library/deleted/RecentlyDeletedGridColumns.h"

#include <algorithm>
#include <cmath>

RecentlyDeletedGridColumns RecentlyDeletedGridColumns::forWidth(double available)
{
    const double usable = std::isfinite(available) ? std::max(0.0, available) : 0.0;
    RecentlyDeletedGridColumns columns;
    // One spacing is added to both sides because n columns have n - 1 gaps: 700 gives 716 / 236 =
    // 3.03, so 3 columns of (700 - 32) / 3 = 222.67.
    columns.count = std::max(1, int(std::floor((usable + spacing) / (minimumWidth + spacing))));
    const double shared = (usable - spacing * (columns.count - 1)) / columns.count;
    columns.width = std::min(maximumWidth, shared);
    const double block = columns.count * columns.width + spacing * (columns.count - 1);
    columns.leading = (usable - block) / 2;
    return columns;
}
