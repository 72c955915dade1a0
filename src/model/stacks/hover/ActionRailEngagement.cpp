/*
 * Judges one pointer sample against two values the caller keeps between calls, the corridor's
 * origin and whether the last sample was on a title band. Samples must come in order, as a
 * corridor starts at the first one off a band.
 */
#include "model/stacks/hover/ActionRailEngagement.h"

#include "model/chrome/TravelCorridor.h"

namespace ActionRailEngagement {

bool isEngaged(const Sample &sample, std::optional<Point> &corridorOrigin,
               bool &titleClaimedLastSample)
{
    if (!sample.railShown || sample.titleHit || sample.inRailZone) {
        titleClaimedLastSample = sample.titleHit;
    } else {
        // The pointer has just left a title band.
        if (titleClaimedLastSample && !corridorOrigin)
            corridorOrigin = sample.point;
        titleClaimedLastSample = false;
        if (corridorOrigin && !sample.atRailScreenEdge &&
            actionRailCorridorContains(sample.point, *corridorOrigin, sample.railFrame,
                                       corridorMargin))
            return true;
    }
    // Every sample the corridor does not hold ends here, so a pointer that strayed must touch a
    // band again before a new corridor can start.
    corridorOrigin.reset();
    if (!sample.railShown || sample.menuTracking || sample.dragReveal)
        return sample.menuTracking || sample.dragReveal || sample.titleHit;
    return (sample.inRailZone || sample.titleHit) && !sample.atRailScreenEdge;
}

} // namespace ActionRailEngagement
