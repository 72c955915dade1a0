/*
 * Tests a view point against the note's pointer zones and works out where some of those zones lie.
 * Coordinates grow downwards from the top, and an optional zone that is not set contains no point.
 * The tests only read the stored measures, so they are right only while those match the current
 * layout and scroll position.
 */
#include "editor/textview/NoteCursorZones.h"

#include <algorithm>

bool NoteCursorZones::isOverTitleControls(Point viewPoint) const
{
    return std::ranges::any_of(
        titleControls, [viewPoint](const Rect &control) { return control.contains(viewPoint); });
}

bool NoteCursorZones::isOverTitleText(Point viewPoint) const
{
    return titleTextHit && titleTextHit->contains(viewPoint);
}

bool NoteCursorZones::isInResizeCorner(Point viewPoint) const
{
    // There is no outer limit, so points past the right or bottom edge count as well.
    return viewPoint.x >= width - resizeCornerSide && viewPoint.y >= height - resizeCornerSide;
}

bool NoteCursorZones::isInStackTitleBand(Point viewPoint) const
{
    // The bottom edge itself belongs to the band, and so does any point above the view.
    return stackTitleBand && viewPoint.y <= stackTitleBand->bottom;
}

bool NoteCursorZones::isInScrolledTopBand(Point viewPoint) const
{
    return scrolledTopBand && viewPoint.y >= scrolledTopBand->first &&
           viewPoint.y < scrolledTopBand->second;
}

bool NoteCursorZones::isInSideMargin(Point viewPoint) const
{
    return viewPoint.y >= titleBandHeight &&
           (viewPoint.x < leftMarginWidth || viewPoint.x >= width - rightMarginWidth);
}

bool NoteCursorZones::isInWindowDragZone(Point viewPoint) const
{
    if (viewPoint.y < 0)
        return false;
    // Unlike isInSideMargin, the margins count here beside the title band too.
    return viewPoint.y < titleBandHeight || isInScrolledTopBand(viewPoint) ||
           viewPoint.x < leftMarginWidth || viewPoint.x >= width - rightMarginWidth;
}

std::optional<std::pair<double, double>>
NoteCursorZones::scrolledTopBandAt(double scrollOffset, double titleBandHeight,
                                   std::optional<double> alwaysShownTitleVisibleTop)
{
    // With a band of 46 and a visible top of 10 the reach is 56: scrolling by 55 gives no band, by
    // 56 one starting at 56. A negative visible top adds nothing.
    const double reach = alwaysShownTitleVisibleTop && *alwaysShownTitleVisibleTop >= 0
                             ? titleBandHeight + *alwaysShownTitleVisibleTop
                             : titleBandHeight;
    if (reach > scrollOffset)
        return std::nullopt;
    return std::pair(scrollOffset, scrollOffset + scrolledTopBandHeight);
}

Rect NoteCursorZones::customSortBadgeRect(double windowWidth, double windowHeight,
                                          std::optional<double> titleBandHeight)
{
    const double band = std::min(windowHeight, std::max(0.0, titleBandHeight.value_or(46.75)));
    const double available = std::max(0.0, windowHeight - band);
    const double width = std::min(124.0, std::max(0.0, windowWidth - 40));
    const double height = std::min(38.0, std::max(0.0, windowHeight - band));
    // Bottom-up, the badge's lower edge stands at min((avail - h) / 2 + 54, avail - h); its top
    // edge seen from the window's top is the window height less that edge and the height.
    const double bottomUp = std::min((available - height) * 0.5 + 54, available - height);
    // For a 300 by 300 window and the default band, bottomUp is 161.625 and the top 100.375. At a
    // height of 120 the limit applies, and the top is 46.75, right under the band.
    return {(windowWidth - width) * 0.5, windowHeight - bottomUp - height, width, height};
}

double NoteCursorZones::stackTitleBandBottom(std::optional<double> titleBandHeight,
                                             double memberStripHeight)
{
    // Bottom-up the hit is y >= H - band - strip, which from the top is y <= band + strip.
    return titleBandHeight.value_or(30) + memberStripHeight;
}
