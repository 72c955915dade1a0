/*
 * Works out the top bar's layout from plain numbers, without touching widgets or keeping state.
 * The leftmost control's x feeds the title's placement and the inset remembered for a live resize.
 * Separately, a measured band height goes through the tolerance check and then decides the drag
 * band's height. Values that must last from one pass to the next are handed in and given back, so
 * the caller has to store them.
 */
#include "library/window/LibraryTopBarGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace LibraryTopBarGeometry {

namespace {

constexpr double topBarTitleGap = 18;     // between the title and the leftmost control
constexpr double topBarMinimumTitle = 44; // narrower titles are hidden
constexpr double topBarMinimumBand = 36;
constexpr double topBarBandTolerance = 0.5;
constexpr double topBarDragShortfall = 18; // the drag band stops this far above the band's end
constexpr double topBarMinimumDrag = 40;

double topBarFallbackRightLimit(LibraryToolbarDensity density)
{
    // The tight density leaves the switch and shares the last return with any value outside the
    // enum.
    switch (density) {
    case LibraryToolbarDensity::regular:
        return 608;
    case LibraryToolbarDensity::compact:
        return 488;
    case LibraryToolbarDensity::tight:
        break;
    }
    return 418;
}

// The bounds are exclusive: a control exactly 8 wide or starting at exactly x 280 does not count.
// A container 360 or wider is left out, while the controls in it are judged by their own rects.
bool topBarCountsAsControl(const Rect &rect, const Rect &bar)
{
    return rect.width() > 8 && rect.width() < 360 && rect.height() > 8 && rect.intersects(bar) &&
           rect.minX() > sidebarDragWidth;
}

} // namespace

double leadingToolbarItemX(std::span<const Rect> shownControlRects, Size barSize)
{
    const Rect bar(0, 0, barSize.width, barSize.height);
    double x = std::numeric_limits<double>::max();
    for (const Rect &rect : shownControlRects) {
        if (topBarCountsAsControl(rect, bar))
            x = std::min(x, rect.minX());
    }
    return x;
}

TitleLabelPlacement titleLabelPlacement(const TitleLabelInputs &inputs)
{
    const double width = inputs.barWidth;
    TitleLabelPlacement placement;
    placement.rememberedTrailingInset = inputs.rememberedTrailingInset;
    double rightLimit = 0;
    if (!inputs.isLiveResizing && inputs.leadingToolbarItemX) {
        const double x = *inputs.leadingToolbarItemX;
        // No counted control leaves x at the largest number: the inset becomes 0.
        placement.rememberedTrailingInset = std::max(width - x, 0.0);
        // With a bar 1000 wide and the first control at 700, the inset is 300, the limit 682 and
        // the title 682 - 308 = 374 wide. With no counted control the limit is huge and the bar's
        // width takes over below.
        rightLimit = x - topBarTitleGap;
    } else {
        rightLimit = topBarFallbackRightLimit(inputs.density);
        const auto &inset = inputs.rememberedTrailingInset;
        // An inset that is missing, negative or not finite leaves the density's fallback in force.
        // With an inset of 300 and the bar dragged to 900, the limit is 900 - 300 - 18 = 582 and
        // the title 274 wide.
        if (std::isfinite(width) && width >= 0 && inset && std::isfinite(*inset) && *inset >= 0)
            rightLimit = std::max(width - *inset, 0.0) - topBarTitleGap;
        rightLimit = std::min(rightLimit, width);
    }
    const double titleWidth = std::max(std::min(rightLimit, width) - titleLabelX, 0.0);
    placement.isHidden = !std::isfinite(width) || titleWidth < topBarMinimumTitle;
    placement.frame =
        Rect(titleLabelX, titleLabelTop, placement.isHidden ? 0 : titleWidth, titleLabelHeight);
    return placement;
}

std::optional<double> trailingInsetAtResizeStart(double barWidth,
                                                 std::optional<double> leadingToolbarItemX,
                                                 std::optional<double> remembered)
{
    // The largest finite number, which stands for no counted control, passes this test and gives
    // an inset of 0.
    if (!leadingToolbarItemX || !std::isfinite(*leadingToolbarItemX))
        return remembered;
    return std::max(barWidth - *leadingToolbarItemX, 0.0);
}

std::optional<double> measuredToolbarBand(const ToolbarBandInputs &inputs)
{
    const Size size = inputs.toolbarSize;
    // Written as negated comparisons so that a size that is not a number is refused too.
    if (!inputs.toolbarShown || !(size.width > 1) || !(size.height > 1))
        return std::nullopt;
    if (inputs.shownControlCount < 1)
        return std::nullopt;
    const double band = inputs.bandHeight;
    if (!std::isfinite(band) || band < topBarMinimumBand || !isFinite(size))
        return std::nullopt;
    return band;
}

double keptTopChromeInset(double current, double band)
{
    // Compares with the kept height, not the last measured one, so small steps cannot add up
    // unnoticed: from 52, a band of 52.4 is ignored and 52.6 is taken. A band that is not a number
    // keeps the current height.
    return std::abs(current - band) > topBarBandTolerance ? band : current;
}

// A band of 52 would leave 34 and is held at 40; a band of 70 gives 52.
Rect sidebarDragArea(double topChromeInset)
{
    // The larger of the two with the minimum first, so a band that is not a number gives 40.
    const double height = std::max(topBarMinimumDrag, topChromeInset - topBarDragShortfall);
    return {0, 0, sidebarDragWidth, height};
}

} // namespace LibraryTopBarGeometry
