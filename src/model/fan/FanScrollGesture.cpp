/*
 * Sums a swipe's deltas until one axis clearly wins, and damps the pull past the end cards.
 */
#include "model/fan/FanScrollGesture.h"

#include <algorithm>
#include <cmath>

std::optional<FanScrollAxis> FanScrollAxisLock::decide(bool reset, double dx, double dy)
{
    // A reset falls through, so the event that starts a swipe already counts towards its distance.
    if (reset) {
        *this = {};
    } else if (axis) {
        return axis;
    }
    accumulatedX += std::abs(dx);
    accumulatedY += std::abs(dy);
    if (std::max(accumulatedX, accumulatedY) < decisionDistance)
        return std::nullopt;
    // Sums of 8 across and 7 down stay undecided, as neither dominates and 15 is below 18; at 10
    // and 9 the larger one wins.
    if (accumulatedY >= dominanceRatio * accumulatedX)
        axis = FanScrollAxis::Vertical;
    else if (accumulatedX >= dominanceRatio * accumulatedY)
        axis = FanScrollAxis::Horizontal;
    else if (accumulatedX + accumulatedY < diagonalDistance)
        return std::nullopt;
    else
        axis = accumulatedX > accumulatedY ? FanScrollAxis::Horizontal : FanScrollAxis::Vertical;
    return axis;
}

void FanScrollGestureState::reset()
{
    accumulatedX = 0;
    lock = {};
    wallOverscroll = 0;
}

double FanScrollGestureState::rubberBandOffset(double overscroll, double viewportWidth)
{
    const double width = std::max(viewportWidth, 1.0);
    // An overscroll of 100 on a width of 400 gives 25.6.
    const double stretched = overscroll / (std::abs(overscroll) / width + 1) * rubberBandFactor;
    return std::clamp(stretched, -rubberBandLimit, rubberBandLimit);
}
