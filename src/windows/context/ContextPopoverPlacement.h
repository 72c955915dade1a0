#pragma once

#include "model/values/Geometry.h"

// Where a note's context popover stands relative to its note window, in the design's screen
// space (y up): beside the note, its centre a little below the note's, kept inside the screen's
// visible frame.
struct NoteContextPopoverAnchor
{
    double xOffset = 0;   // panel minX minus note minX
    double topOffset = 0; // panel maxY minus note maxY
    bool prefersLeft = false;

    // The panel beside the moved or resized note: at the anchor's offsets while that frame lies
    // inside the visible frame less the margin, else placed anew, the anchor taking the new
    // offsets and side.
    Rect placePanel(const Rect &note, Size panel, const Rect &visible, double margin,
                    double verticalDrop);

    bool operator==(const NoteContextPopoverAnchor &) const = default;
};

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

// `anchorHalfWidth` and `anchorX` pick the side tried first: an anchor in the left half of the
// anchor view prefers the left.
// The panel beside the note on the preferred side, else the other, else the roomier one, then
// clamped inside the visible frame less the margin; the anchor it records.
Placement placeBeside(const Rect &visible, const Rect &note, Size panel, bool prefersLeft,
                      double margin, double drop);
Placement place(const Rect &visible, const Rect &note, double panelHeight, double anchorHalfWidth,
                double anchorX);

} // namespace ContextPopoverPlacement
