#pragma once

#include <functional>

// How a pressed button of a card body looks: scaled down about its centre on a faint plate of
// the label colour, the change eased out.
struct FanControlPressLook
{
    double scale = 1;
    // Opacity of the label colour on the plate behind the button's label.
    double plateOpacity = 0;

    bool operator==(const FanControlPressLook &) const = default;
};

// The pressed state of one button, reported to `onPressChanged` on each change and never for
// the state it starts in. Pressing, dragging off (false) and back on (true) are all changes.
class FanControlPressStyle
{
public:
    static constexpr double plateCornerRadius = 6;
    static constexpr double changeSeconds = 0.1;

    // `pressedAmount` runs from 0 (released) to 1 (pressed) while the change eases out.
    static FanControlPressLook look(double pressedAmount);

    std::function<void(bool pressed)> onPressChanged;

    bool isPressed() const { return m_pressed; }
    void setPressed(bool pressed);

private:
    bool m_pressed = false;
};
