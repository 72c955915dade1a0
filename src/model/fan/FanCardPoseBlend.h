#pragma once

#include "model/fan/FanCardLayout.h"

// A pose part of the way from one pose to another, every field in proportion: 0 gives `from`
// and 1 gives `to` exactly; a spring's swing beyond 1 carries the pose past `to`.
FanCardLayout::Pose blendedPose(const FanCardLayout::Pose &from, const FanCardLayout::Pose &to,
                                double fraction);
