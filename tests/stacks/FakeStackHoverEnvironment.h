#pragma once

#include "stacks/hover/StackHoverEnvironment.h"

// The desktop as a test sets it: where the pointer is, the buttons held and whether the
// application is in front. Counts the pointer queries.
class FakeStackHoverEnvironment final : public StackHoverEnvironment
{
public:
    static FakeStackHoverEnvironment at(Point location)
    {
        FakeStackHoverEnvironment environment;
        environment.current.location = location;
        return environment;
    }

    Pointer pointer() const override
    {
        ++pointerReads;
        return current;
    }
    bool applicationIsActive() const override { return active; }

    // A held button here is the left one.
    void moveTo(Point location, bool pressed = false) { current = {location, pressed, pressed}; }

    Pointer current;
    bool active = true;
    mutable int pointerReads = 0;
};
