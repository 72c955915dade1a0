#pragma once

#include "model/values/Geometry.h"

// Where a note's context popover stands relative to its note window, in the design's screen
// space (y up): beside the note, its centre a little below the note's, kept inside the screen's
// visible frame.
struct NoteContextPopoverAnchor
{
    double xOffset = 0;   // panel minX minus note minX
    double topOffset = 0; // panel maxY minus note maxY
    // The side tried first at the next full placement: at first the side the popover was asked
    // for on, then the side it last landed wholly on.
    bool prefersLeft = false;

    bool operator==(const NoteContextPopoverAnchor &) const = default;
};

// The panel beside the moved or resized note: at the anchor's offsets while that frame lies
// inside `bounds` less the margin, else placed anew, the anchor taking the new offsets and the
// side the panel landed on. A negative or non-finite margin counts as 0, a non-finite offset
// as 0; a panel of zero or non-finite size is always placed anew, at least 1 by 1.
Rect placeContextPopover(const Rect &noteFrame, Size panelSize, const Rect &bounds, double margin,
                         double verticalOffset, NoteContextPopoverAnchor &anchor);

// Whether a point `yFromBottom` up from a container's bottom (the design's y-up space) lies in
// its top band; a band taller than the container is the whole container. False for a
// non-finite value or an empty band or container.
bool isWithinTitleBand(double yFromBottom, double containerHeight, double bandHeight);

namespace ContextPopoverPlacement {

inline constexpr double panelWidth = 392;
inline constexpr double gap = 14;
inline constexpr double verticalDrop = 24;
// A fitted height at or below this says the content could not be measured.
inline constexpr double minimumFittedHeight = 10;
inline constexpr double fallbackHeight = 700;

double panelHeight(double fittedHeight);

struct Placement
{
    Rect frame;
    NoteContextPopoverAnchor anchor;
};

// The panel beside the note on the preferred side, else the other, else the roomier one, then
// clamped inside the visible frame less the margin. The anchor is left to the caller.
Rect placeBeside(const Rect &visible, const Rect &note, Size panel, bool prefersLeft,
                 double margin, double drop);
// The first placement. `anchorHalfWidth` and `anchorX` pick the side tried first: an anchor in
// the left half of the anchor view prefers the left, and the anchor keeps that preference
// whichever side the panel took.
Placement place(const Rect &visible, const Rect &note, double panelHeight, double anchorHalfWidth,
                double anchorX);

} // namespace ContextPopoverPlacement
