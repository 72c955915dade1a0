#pragma once

#include "model/values/Geometry.h"

#include <optional>

// Whether one pointer sample shows interest in a stack's action rail: the pointer on a member's
// title band or strip, in a shown rail's own zone, or on its way from a title band to the shown
// rail. That way is a corridor: from where the pointer left the band, the triangle to the rail's
// frame grown by 14 points, and that grown frame. It ends when the pointer reaches the rail zone
// or a title band, leaves the corridor or is pressed against the screen edge by the rail. An
// open rail menu or the time after a whole-stack drag holds a shown rail whatever the pointer.
namespace ActionRailEngagement {

inline constexpr double corridorMargin = 14;

struct Sample
{
    Point point;
    bool railShown = false;
    bool titleHit = false;
    // Read only for a shown rail: its zone, its screen edge and its frame as drawn now.
    bool inRailZone = false;
    bool atRailScreenEdge = false;
    Rect railFrame;
    bool menuTracking = false;
    bool dragReveal = false;
};

// Takes the sample and moves the corridor on: its origin, and whether the sample was on a band.
bool isEngaged(const Sample &sample, std::optional<Point> &corridorOrigin,
               bool &titleClaimedLastSample);

} // namespace ActionRailEngagement
