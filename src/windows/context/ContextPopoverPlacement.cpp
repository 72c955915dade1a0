/*
 * Works out popover frames from plain rectangles with y growing upward, and touches no window.
 * place() makes the first frame together with its anchor; placeContextPopover() serves later
 * moves, first trying the anchor's offsets through keptFrame() and otherwise placing anew and
 * rewriting the anchor. Both full placements go through placeBeside(), which picks a side and then
 * clamps. The anchor is the only state carried between calls, and the caller owns it.
 */
#include "windows/context/ContextPopoverPlacement.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

double usableMargin(double margin)
{
    return std::isfinite(margin) && margin >= 0 ? margin : 0;
}

double atLeastOne(double length)
{
    return std::isfinite(length) ? std::max(1.0, length) : 1.0;
}

// An inset that turns the rectangle inside out leaves nothing to lie in.
bool liesInside(const Rect &inner, const Rect &outer)
{
    return outer.width() >= 0 && outer.height() >= 0 && inner.minX() >= outer.minX() &&
           inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

std::optional<Rect> keptFrame(const Rect &note, Size panel, const Rect &bounds, double margin,
                              const NoteContextPopoverAnchor &anchor)
{
    if (!isFinite(panel) || panel.width == 0 || panel.height == 0)
        return std::nullopt;
    // The offset ties the top edges together, so a panel of another height keeps its top and grows
    // downward: with the note's top at 800 and topOffset -50, a height of 400 starts at 350, one
    // of 500 at 250.
    const Rect kept(note.minX() + anchor.xOffset, note.maxY() + anchor.topOffset - panel.height,
                    panel.width, panel.height);
    if (!std::isfinite(kept.x()) || !std::isfinite(kept.y()) ||
        !liesInside(kept, bounds.insetBy(margin, margin)))
        return std::nullopt;
    return kept;
}

} // namespace

namespace ContextPopoverPlacement {

Rect placeBeside(const Rect &visible, const Rect &note, Size panel, bool prefersLeft,
                 double margin, double drop)
{
    const double width = atLeastOne(panel.width);
    const double height = atLeastOne(panel.height);
    margin = usableMargin(margin);
    drop = std::isfinite(drop) ? drop : 0;
    const double left = note.minX() - width - margin;
    const double right = note.maxX() + margin;
    const double lo = visible.minX() + margin;
    // A panel wider than the room would put the upper limit below the lower one. In a frame from 0
    // to 300, width 392 and margin 14 give -106, raised to 14, so the panel starts at the left
    // margin.
    const double hi = std::max(lo, visible.maxX() - width - margin);
    const double roomier =
        visible.maxX() - note.maxX() < note.minX() - visible.minX() ? left : right;
    double x = 0;
    // Example: frame 0 to 1000, note 700 to 950, width 392, margin 14. The right side would start
    // at 964, past the limit of 594, so the left side at 294 is taken even when the right is
    // preferred.
    if (prefersLeft)
        x = left >= lo ? left : right <= hi ? right : roomier;
    else
        x = right <= hi ? right : left >= lo ? left : roomier;
    const double yLow = visible.minY() + margin;
    const double yHigh = std::max(yLow, visible.maxY() - height - margin);
    x = std::min(hi, std::max(x, lo));
    const double y = std::min(yHigh, std::max(note.midY() - height / 2 - drop, yLow));
    return {x, y, width, height};
}

double panelHeight(double fittedHeight)
{
    // A height that is not a number fails the comparison and also gets the fallback; 10 gives 700,
    // 10.2 gives 11.
    return fittedHeight > minimumFittedHeight ? std::ceil(fittedHeight) : fallbackHeight;
}

Placement place(const Rect &visible, const Rect &note, double height, double anchorHalfWidth,
                double anchorX)
{
    // A position that is not a number prefers nothing: the right side.
    const bool prefersLeft = anchorHalfWidth > anchorX;
    const Rect frame =
        placeBeside(visible, note, Size(panelWidth, height), prefersLeft, gap, verticalDrop);
    return {frame, {frame.minX() - note.minX(), frame.maxY() - note.maxY(), prefersLeft}};
}

} // namespace ContextPopoverPlacement

Rect placeContextPopover(const Rect &noteFrame, Size panelSize, const Rect &bounds, double margin,
                         double verticalOffset, NoteContextPopoverAnchor &anchor)
{
    if (const auto kept =
            keptFrame(noteFrame, panelSize, bounds, usableMargin(margin), anchor))
        return *kept;
    const Rect placed = ContextPopoverPlacement::placeBeside(bounds, noteFrame, panelSize,
                                                             anchor.prefersLeft, margin,
                                                             verticalOffset);
    // Taken after clamping, so the next call starts from where the panel really stands.
    anchor.xOffset = placed.minX() - noteFrame.minX();
    anchor.topOffset = placed.maxY() - noteFrame.maxY();
    // Overlapping the note says nothing about a side: the preference stays.
    if (placed.maxX() <= noteFrame.minX())
        anchor.prefersLeft = true;
    else if (placed.minX() >= noteFrame.maxX())
        anchor.prefersLeft = false;
    return placed;
}

bool isWithinTitleBand(double yFromBottom, double containerHeight, double bandHeight)
{
    if (!std::isfinite(yFromBottom) || !std::isfinite(containerHeight) ||
        !std::isfinite(bandHeight) || containerHeight <= 0 || bandHeight <= 0)
        return false;
    // Both edges count: a band of 40 in a container of 500 covers 460 to 500 inclusive.
    return containerHeight - std::min(bandHeight, containerHeight) <= yFromBottom &&
           yFromBottom <= containerHeight;
}
