#pragma once

#include "library/fullpicture/bar/FanButtonStyle.h"

// The bar's fixed-size capsule button: continuous corners, the whole button darkened while
// pressed (its fill twice) and shrunk to 0.94; no hover effect.
class FanCapsuleButtonStyle final : public FanButtonStyle
{
public:
    FanCapsuleButtonStyle(double width, double height)
        : FanButtonStyle({width, height}, FanControlBody{FanBarMetrics::capsuleCornerRadius},
                         FanButtonLook::capsule)
    {}
};
