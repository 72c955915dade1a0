#pragma once

#include "stacks/hover/StackHoverEnvironment.h"

// The desktop as a test sets it: where the pointer is, the buttons held and whether the
// application is in front.
class FakeStackHoverEnvironment final : public StackHoverEnvironment
{
public:
    Pointer pointer() const override { return current; }
    bool applicationIsActive() const override { return active; }

    Pointer current;
    bool active = true;
};
