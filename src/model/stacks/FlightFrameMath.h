#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <optional>

// The pure geometry and timing of frame flights: a lone window's overshoot (a group's is
// ArrangeLayoutMath::recoilFrames), when a window's content is frozen for the trip, how far a window is from its target and how long each leg lasts.
namespace FlightFrameMath {

inline constexpr double defaultSeconds = 0.48;
// With an overshoot the trip out takes this share of the duration, the settle back the rest.
inline constexpr double travelShare = 0.65;
inline constexpr double settleShare = 0.35;
// A flight whose animation never reports back is finished this long after its duration.
inline constexpr double watchdogGraceSeconds = 1.5;
inline constexpr double reduceMotionFinishSeconds = 0.1;
// A window no further than this from its target has arrived.
inline constexpr double arrivalTolerance = 1;

// The overshoot of a window flying alone: on past the target along the travel by
// min(15% of the distance, maxRecoil). None when there is no travel or recoil, no screen, or
// the overshoot would leave the screen's visible frame (it is dropped, not shortened).
std::optional<Rect> soloRecoilFrame(const Rect &current, const Rect &target, double maxRecoil,
                                    const std::optional<Rect> &visibleFrame);

// Whether a window's content is frozen for its trip. A pure move never is.
bool freezesContentAlone(const Rect &current, const Rect &target, double maxRecoil);
bool freezesContentInGroup(const Rect &current, const Rect &target);

// The largest difference of origin and size.
double drift(const Rect &a, const Rect &b);

struct Legs
{
    double travel = 0;
    double settle = 0;
};
Legs legs(double duration, bool hasRecoil);

} // namespace FlightFrameMath
