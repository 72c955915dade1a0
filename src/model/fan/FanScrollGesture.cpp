#include "model/fan/FanScrollGesture.h"

std::optional<FanScrollAxis> FanScrollAxisLock::decide(bool, double, double)
{
    return std::nullopt;
}

void FanScrollGestureState::reset() {}

double FanScrollGestureState::rubberBandOffset(double, double)
{
    return 0;
}
