#pragma once

#include "platform/input/GlobalPointer.h"

// A pointer the test places; unavailable until it is given a state.
class FakeGlobalPointer final : public GlobalPointer
{
public:
    std::optional<State> current;

    std::optional<State> state() const override { return current; }
    void moveTo(Point location, bool pressed = false) { current = State{location, pressed, pressed}; }
};
