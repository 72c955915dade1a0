#pragma once

#include "model/values/Geometry.h"
#include "platform/input/PointerButtons.h"

#include <optional>

// Where the pointer is on the whole desktop, in the design's screen space, and whether its
// primary button is held, in one question to the window system. Off X11 (Wayland, offscreen)
// the position is unavailable; the button then falls back to what Qt last saw.
class GlobalPointer : public PointerButtons
{
public:
    struct State
    {
        Point location;
        bool primaryButtonPressed = false;
        // Any of the five buttons, over any program's window.
        bool anyButtonPressed = false;

        bool operator==(const State &) const = default;
    };

    // None when the window system cannot tell.
    virtual std::optional<State> state() const = 0;

    bool isAvailable() const { return state().has_value(); }
    std::optional<Point> location() const;
    bool primaryButtonPressed() const override;

    // Asks the X server where it runs, at most once per turn of the event loop.
    static GlobalPointer &system();
};
