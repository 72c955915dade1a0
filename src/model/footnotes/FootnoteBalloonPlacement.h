#pragma once

#include "model/values/Geometry.h"

// Where the footnote balloon stands beside its note window, in the design's screen space (y up):
// to the right of the window when the visible frame has room, else to the left, kept inside the
// visible frame, with its arrow pointing at the anchor's middle.
namespace FootnoteBalloonPlacement {

inline constexpr double balloonWidth = 297;
inline constexpr double windowGap = 2;
inline constexpr double screenMargin = 8;
inline constexpr double minimumHeight = 140;
inline constexpr double arrowEdgeInset = 18;
// Left free beside the arrow by the balloon's content.
inline constexpr double arrowStrip = 9;

enum class ArrowSide { Left, Right };

struct Placement
{
    Rect frame;
    ArrowSide arrowSide = ArrowSide::Left;
    // From the balloon's top edge down to the arrow tip.
    double arrowY = 0;

    bool operator==(const Placement &) const = default;
};

// Beside the note window, keeping the balloon's current height.
Placement beside(const Rect &noteWindow, const Rect &visibleFrame, const Rect &anchor,
                 double height);
// The open balloon resized to its content: side and horizontal position stay.
Placement resized(double currentX, ArrowSide side, const Rect &visibleFrame, const Rect &anchor,
                  double contentHeight);
// The balloon's height for a content height: at least the minimum, which NaN falls back to.
double heightForContent(double contentHeight);
// The arrow tip for a balloon of height h standing at y, pointing at anchor middle m.
double arrowY(double balloonY, double height, double anchorMidY);
// Where the drawn tip sits in a balloon of height h: clear of the rounded corners, the lower
// bound giving way when the balloon is too short for both.
double drawnTipY(double arrowY, double height);

} // namespace FootnoteBalloonPlacement
