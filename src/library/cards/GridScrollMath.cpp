/*
 * Turns a card index into a row position by integer division and the fixed row pitch, then picks
 * the scroll that just clears whichever edge hides the row.
 */
#include "library/cards/GridScrollMath.h"

#include "library/cards/LibraryCardGridMetrics.h"

#include <algorithm>
#include <cmath>

namespace GridScrollMath {

std::optional<double> rowRevealOffset(int index, int columns, double topChromeInset,
                                      double visibleTop, double visibleHeight,
                                      double documentHeight)
{
    using namespace LibraryCardGrid;
    const int row = index / std::max(columns, 1);
    // Index 7 in 3 columns is row 2; with an inset of 50 its top is 2 * 244 + 22 + 50 = 560.
    const double rowTop = row * rowPitch + topPadding + topChromeInset;
    double target = 0;
    if (topChromeInset + visibleTop > rowTop)
        target = rowTop - topChromeInset;
    else if (rowTop + slotHeight > visibleTop + visibleHeight)
        target = rowTop + slotHeight - visibleHeight;
    else
        return std::nullopt;
    // Zero when the document is shorter than the view.
    const double largest = std::max(documentHeight - visibleHeight, 0.0);
    return std::min(std::max(target, 0.0), largest);
}

} // namespace GridScrollMath
