#pragma once

#include "model/stacks/StackValues.h"
#include "model/values/Geometry.h"
#include "model/values/ScreenLayout.h"

// Where a bubble that reveals on hover waits at a side edge of a display and where its pill and
// trigger lie beside it: the rules the Spring's and the fan bubble's reveal spots share. Geometry
// is in the design's screen space.
namespace RevealSpotGeometry {

// The area a waiting bubble keeps to: the visible frame, reaching down to the frame's bottom
// when a Dock takes more than 12 points there.
Rect usableArea(const ScreenInfo &screen);

// The bubble's origin 10 points in from the area's side edge, at height `y`.
Point edgeOrigin(const Rect &area, bool leftSide, double y);
// The bubble's origin 10 points in from the area's bottom corner on that side.
Point bottomCornerOrigin(const Rect &area, bool leftSide);

// The bottom of a pill beside a bubble standing at `bubbleY`: a standard pill a little below
// centred on the bubble.
double pillBottomBeside(double bubbleY, double pillScale);

struct PillArea
{
    Rect zone;
    Rect trigger;
};
// The pill's zone one thickness in from the area's side edge with its bottom at `zoneBottom`,
// and the trigger around it, from the edge to a little past the pill and beyond its ends.
PillArea pillArea(const Rect &area, bool leftSide, double zoneBottom, double pillScale,
                  double lengthFactor);

// How high a bubble at `originY` stands in the area, 0 at its bottom and 1 where the bubble's
// top meets the area's.
double heightFraction(const Rect &area, double originY);

// The Spring's spot on a display: its anchor at `fraction` of the usable area's height, the pill
// beside it but kept one thickness inside the area's ends.
SpringRevealSpot springSpot(const ScreenInfo &screen, bool rightEdge, double fraction,
                            double pillScale, double lengthFactor);

} // namespace RevealSpotGeometry
