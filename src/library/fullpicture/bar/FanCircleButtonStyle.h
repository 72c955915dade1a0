#pragma once

#include "library/fullpicture/bar/FanButtonStyle.h"

// The bar's round button: a circle `diameter` across that darkens its fill while pressed and
// lightens it while hovered, shrinking to 0.93 while pressed.
class FanCircleButtonStyle final : public FanButtonStyle
{
public:
    explicit FanCircleButtonStyle(double diameter)
        : FanButtonStyle({diameter, diameter}, FanControlBody{}, FanButtonLook::circle)
    {}
};
