#include "model/fan/FanCardPoseBlend.h"

namespace {

// Weighted so that the ends are the poses themselves, not a rounding away from them.
double blended(double from, double to, double fraction)
{
    return from * (1 - fraction) + to * fraction;
}

} // namespace

FanCardLayout::Pose blendedPose(const FanCardLayout::Pose &from, const FanCardLayout::Pose &to,
                                double fraction)
{
    return {blended(from.scale, to.scale, fraction),
            blended(from.rotationDegrees, to.rotationDegrees, fraction),
            blended(from.xOffset, to.xOffset, fraction),
            blended(from.opacity, to.opacity, fraction)};
}
