#include "library/cards/GridScrollMath.h"

#include "library/cards/LibraryCardGridMetrics.h"

#include <algorithm>
#include <cmath>

namespace GridScrollMath {

bool scrollerInsetNeedsUpdate(double currentTopInset, double wantedTopInset)
{
    return std::abs(currentTopInset - wantedTopInset) > 0.5;
}

PressTarget pressTarget(const QHash<QUuid, Rect> &cardFrames, Point press, PressButton button,
                        const PressSurroundings &surroundings)
{
    if (surroundings.reportsBackground && !surroundings.insideBackgroundArea)
        return {};
    for (auto it = cardFrames.cbegin(); it != cardFrames.cend(); ++it) {
        if (!it.value().contains(press))
            continue;
        if (button == PressButton::Right)
            return {PressTarget::Kind::Card, it.key()};
        return {};
    }
    if (surroundings.reportsBackground && !surroundings.onScrollBarOrControl)
        return {PressTarget::Kind::Background, {}};
    return {};
}

std::optional<double> rowRevealOffset(int index, int columns, double topChromeInset,
                                      double visibleTop, double visibleHeight,
                                      double documentHeight)
{
    using namespace LibraryCardGrid;
    const int row = index / std::max(columns, 1);
    const double rowTop = row * rowPitch + topPadding + topChromeInset;
    double target = 0;
    if (topChromeInset + visibleTop > rowTop)
        target = rowTop - topChromeInset;
    else if (rowTop + slotHeight > visibleTop + visibleHeight)
        target = rowTop + slotHeight - visibleHeight;
    else
        return std::nullopt;
    const double largest = std::max(documentHeight - visibleHeight, 0.0);
    return std::min(std::max(target, 0.0), largest);
}

} // namespace GridScrollMath
