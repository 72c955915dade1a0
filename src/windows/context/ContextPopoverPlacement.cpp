#include "windows/context/ContextPopoverPlacement.h"

#include <algorithm>
#include <cmath>

namespace {

bool liesInside(const Rect &inner, const Rect &outer)
{
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() &&
           inner.minY() >= outer.minY() && inner.maxY() <= outer.maxY();
}

} // namespace

namespace ContextPopoverPlacement {

Placement placeBeside(const Rect &visible, const Rect &note, Size panel, bool prefersLeft,
                      double margin, double drop)
{
    const double width = panel.width;
    const double height = std::isfinite(panel.height) ? std::max(1.0, panel.height) : 1.0;
    const double left = note.minX() - width - margin;
    const double right = note.maxX() + margin;
    const double lo = visible.minX() + margin;
    const double hi = std::max(lo, visible.maxX() - width - margin);
    const double roomier =
        visible.maxX() - note.maxX() < note.minX() - visible.minX() ? left : right;
    double x = 0;
    if (prefersLeft)
        x = left >= lo ? left : right <= hi ? right : roomier;
    else
        x = right <= hi ? right : left >= lo ? left : roomier;
    const double yLow = visible.minY() + margin;
    const double yHigh = std::max(yLow, visible.maxY() - height - margin);
    x = std::min(hi, std::max(x, lo));
    const double y = std::min(yHigh, std::max(note.midY() - height / 2 - drop, yLow));
    const Rect frame(x, y, width, height);
    return {frame, {frame.minX() - note.minX(), frame.maxY() - note.maxY(), prefersLeft}};
}

double panelHeight(double fittedHeight)
{
    return fittedHeight > minimumFittedHeight ? std::ceil(fittedHeight) : fallbackHeight;
}

Placement place(const Rect &visible, const Rect &note, double height, double anchorHalfWidth,
                double anchorX)
{
    // A position that is not a number prefers nothing: the right side.
    const bool prefersLeft = anchorHalfWidth > anchorX;
    return placeBeside(visible, note, Size(panelWidth, height), prefersLeft, gap, verticalDrop);
}

} // namespace ContextPopoverPlacement

Rect NoteContextPopoverAnchor::placePanel(const Rect &note, Size panel, const Rect &visible,
                                          double margin, double verticalDrop)
{
    const Rect kept(note.minX() + xOffset, note.maxY() + topOffset - panel.height, panel.width,
                    panel.height);
    if (liesInside(kept, visible.insetBy(margin, margin)))
        return kept;
    const ContextPopoverPlacement::Placement placed = ContextPopoverPlacement::placeBeside(
        visible, note, panel, prefersLeft, margin, verticalDrop);
    *this = placed.anchor;
    return placed.frame;
}
