/*
 * Blends a button's resting, hovered and pressed looks linearly, and shifts a colour by the
 * resulting brightness.
 */
#include "model/fan/FanButtonLook.h"

#include <algorithm>

namespace FanButtonLook {

Look at(const Rules &rules, double pressed, double hovered)
{
    const double hover = rules.followsHover ? hovered : 0;
    // Hover fades as the press grows: a circle fully hovered and half pressed gets -0.025 + 0.03 =
    // 0.005 on its fill and a scale of 0.965.
    return {rules.pressedFillBrightness * pressed +
                rules.hoverFillBrightness * hover * (1 - pressed),
            rules.pressedContentBrightness * pressed, 1 - (1 - rules.pressedScale) * pressed};
}

Rgb brightnessShifted(const Rgb &color, double amount)
{
    const auto shift = [amount](double channel) {
        return std::clamp(channel + amount, 0.0, 1.0);
    };
    return {shift(color.red), shift(color.green), shift(color.blue), color.alpha};
}

} // namespace FanButtonLook
