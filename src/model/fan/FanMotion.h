#pragma once

#include <QtCore/QEasingCurve>

// How a change the fan makes is to be shown: moving over `seconds` on `easing`. The fan's
// selection moves the cards' poses and the selected body's scroll with the same kind of motion.
struct FanMotion
{
    double seconds = 0;
    QEasingCurve easing;
};
