#pragma once

#include "model/chrome/ActionRailHoverIntentGate.h"

// Hover intent for revealing the Spring at a screen edge: the action rails' sampling rule at
// 800 points per second held for 75 ms, or 220 ms spent in the zone whatever the speed.
// Leaving the zone or a sample that is not finite resets it.
struct EdgeRevealIntentGate : ActionRailHoverIntentGate
{
    static constexpr double maxSpeed = 800;
    static constexpr double settleTime = 0.075;
    static constexpr double dwellTime = 0.22;

    bool update(bool inZone, Point point, double now);
};
