#include "model/previews/minis/FanControlPressStyle.h"

#include "model/values/AssignIfChanged.h"

#include <algorithm>

FanControlPressLook FanControlPressStyle::look(double pressedAmount)
{
    const double amount = std::clamp(pressedAmount, 0.0, 1.0);
    return {1 - 0.04 * amount, 0.1 * amount};
}

void FanControlPressStyle::setPressed(bool pressed)
{
    if (!assignIfChanged(m_pressed, pressed))
        return;
    // Through a copy: the report may replace or clear it.
    if (const auto report = onPressChanged)
        report(pressed);
}
