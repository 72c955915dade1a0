/*
 * Works out the footnote balloon's frame and arrow from plain numbers, with no state kept between
 * calls. A first placement picks the side and then the horizontal position; a resize reuses both
 * and changes only height, vertical position and arrow.
 */
#include "model/footnotes/FootnoteBalloonPlacement.h"

#include <algorithm>
#include <cmath>

namespace FootnoteBalloonPlacement {

namespace {

// Vertically the balloon's middle sits one point above the anchor's, inside the margin.
double clampedY(const Rect &visible, double height, double anchorMidY)
{
    // The outer max wins in a frame too short for the balloon: the bottom edge keeps its margin
    // and the top runs over.
    return std::max(visible.minY() + screenMargin,
                    std::min(visible.maxY() - height - screenMargin, anchorMidY - height / 2 + 1));
}

Placement placed(double x, ArrowSide side, const Rect &visible, const Rect &anchor, double height)
{
    const double m = anchor.midY();
    const double y = clampedY(visible, height, m);
    return {Rect(x, y, balloonWidth, height), side, arrowY(y, height, m)};
}

} // namespace

double arrowY(double balloonY, double height, double anchorMidY)
{
    // Up to a height of 36 the two insets leave no range between them, so the arrow goes to the
    // middle.
    if (!(height > 2 * arrowEdgeInset))
        return height / 2;
    // With y up, the top edge is balloonY + height: standing at 102, 140 high, anchor middle 171
    // gives 71.
    const double fromTop = std::min(balloonY + height - anchorMidY, height - arrowEdgeInset);
    // NaN fails the comparison and takes the inset too.
    return fromTop >= arrowEdgeInset ? fromTop : arrowEdgeInset;
}

double drawnTipY(double arrowY, double height)
{
    // The min is applied last, so a height of 40 gives 14.5, not 25.5.
    return std::min(std::max(arrowY, 25.5), height - 0.5 - 14 - 11);
}

Placement beside(const Rect &noteWindow, const Rect &visibleFrame, const Rect &anchor,
                 double height)
{
    double x = noteWindow.maxX() + windowGap;
    ArrowSide side = ArrowSide::Left;
    // The right side needs 307 free points: a window ending at 1000 in a frame ending at 1300
    // sends the balloon left.
    if (x + balloonWidth + screenMargin > visibleFrame.maxX()) {
        x = noteWindow.minX() - balloonWidth - windowGap;
        side = ArrowSide::Right;
    }
    x = std::max(visibleFrame.minX() + screenMargin,
                 std::min(visibleFrame.maxX() - balloonWidth - screenMargin, x));
    return placed(x, side, visibleFrame, anchor, height);
}

double heightForContent(double contentHeight)
{
    return std::isnan(contentHeight) ? minimumHeight : std::max(contentHeight, minimumHeight);
}

Placement resized(double currentX, ArrowSide side, const Rect &visibleFrame, const Rect &anchor,
                  double contentHeight)
{
    return placed(currentX, side, visibleFrame, anchor, heightForContent(contentHeight));
}

} // namespace FootnoteBalloonPlacement
