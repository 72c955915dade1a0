/*
 * Feeds each in-zone sample to the inherited gate and reports intent for a settled pointer or a
 * long stay.
 */
#include "model/stacks/EdgeRevealIntentGate.h"

#include <algorithm>

bool EdgeRevealIntentGate::update(bool inZone, Point point, double now)
{
    if (!inZone) {
        reset();
        return false;
    }
    const bool settled = sample(point, now, maxSpeed, settleTime);
    if (isEmpty())
        return false;
    return settled || std::max(now - *enteredAt, 0.0) >= dwellTime;
}
