/*
 * Places the bar above the pile if it may lie horizontally and the height suffices, else falls
 * through to the vertical placement at the side. Both branches apply the left or bottom limit
 * first and the right or top limit last, so the latter wins when the bar is too large for the
 * frame.
 */
#include "model/stacks/StackBarPlacement.h"

#include <algorithm>

namespace StackBarPlacement {

namespace {

constexpr double pileGap = 6;
// A horizontal bar keeps this much more air above the pile's top edge.
constexpr double aboveExtra = 2;
constexpr double screenMargin = 4;
// A vertical bar's top sits just below the pile's top.
constexpr double topInset = 0.5;

} // namespace

Placement place(const Rect &pile, const Rect &visibleFrame, Size horizontal, Size vertical,
                bool verticalLock)
{
    const Rect &v = visibleFrame;
    if (!verticalLock) {
        const double y = pile.maxY() + pileGap + aboveExtra;
        // With the visible top at 1000 and a bar 30 high the limit is 966, so a pile top up to 958
        // fits.
        if (y <= v.maxY() - horizontal.height - screenMargin) {
            double x = pile.midX() - horizontal.width / 2;
            if (x <= v.minX() + screenMargin)
                x = v.minX() + screenMargin;
            x = std::min(x, v.maxX() - horizontal.width - screenMargin);
            return {false, {x, y}};
        }
    }
    double x = pile.maxX() + pileGap;
    if (x + vertical.width > v.maxX() - screenMargin) {
        x = pile.minX() - pileGap - vertical.width;
        if (x < v.minX() + screenMargin) {
            // Neither side has room: back to the right and pushed inside the frame, where the bar
            // may cover the pile.
            x = pile.maxX() + pileGap;
            if (x <= v.minX() + screenMargin)
                x = v.minX() + screenMargin;
            x = std::min(x, v.maxX() - vertical.width - screenMargin);
        }
    }
    double y = pile.maxY() - vertical.height - topInset;
    if (y <= v.minY() + screenMargin)
        y = v.minY() + screenMargin;
    y = std::min(y, v.maxY() - vertical.height - screenMargin);
    return {true, {x, y}};
}

} // namespace StackBarPlacement
