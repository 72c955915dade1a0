/*
 * Compares the pointer with a list of reveal spots, measuring against a spot's zone for the glow
 * distance and against its trigger for the reveal itself. The functions work on their arguments
 * alone and keep no state between polls.
 */
#include "model/stacks/EdgeRevealPointer.h"

#include "model/bubbles/SpringPillGeometry.h"
#include "model/stacks/BubbleGeometry.h"

#include <algorithm>
#include <cmath>

namespace EdgeRevealPointer {

double distance(Point point, const Rect &rect)
{
    // At most one difference per axis is positive, and within the rectangle's span the 0.0 wins: 3
    // points left and 4 above give hypot(3, 4) = 5.
    const double dx = std::max({rect.minX() - point.x, point.x - rect.maxX(), 0.0});
    const double dy = std::max({rect.minY() - point.y, point.y - rect.maxY(), 0.0});
    return std::hypot(dx, dy);
}

bool isFarFromEveryPill(Point point, const QList<SpringRevealSpot> &spots)
{
    return std::ranges::all_of(spots, [point](const SpringRevealSpot &spot) {
        return distance(point, spot.zone) >= SpringPillGeometry::glowReach;
    });
}

std::optional<SpringRevealSpot> triggeredSpot(const QList<SpringRevealSpot> &spots, Point point,
                                              const std::optional<Rect> &skippedScreen)
{
    for (const SpringRevealSpot &spot : spots) {
        if (skippedScreen && spot.screenFrame == *skippedScreen)
            continue;
        if (spot.trigger.contains(point))
            return spot;
    }
    return std::nullopt;
}

bool cornerIsOnSpotDisplay(const SpringRevealSpot &spot, Point cornerOrigin,
                           const QList<Rect> &screenFrames)
{
    const Point zoneCentre{spot.zone.midX(), spot.zone.midY()};
    // Only the first screen holding the zone's centre counts, so with overlapping frames a later
    // match is not tried.
    const auto screen = std::ranges::find_if(
        screenFrames, [zoneCentre](const Rect &frame) { return frame.contains(zoneCentre); });
    return screen != screenFrames.cend() &&
           screen->contains({cornerOrigin.x + BubbleGeometry::centerOffset,
                             cornerOrigin.y + BubbleGeometry::centerOffset});
}

} // namespace EdgeRevealPointer
