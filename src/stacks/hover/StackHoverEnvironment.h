#pragma once

#include "model/values/Geometry.h"

// What the stacks' hover chrome reads of the desktop: where the pointer is and which buttons
// are held anywhere on it, in one question to the X server (Qt sees the buttons only over our
// own windows), and whether the application is in front. The desktop's answers come from the
// platform layer; tests lend their own.
class StackHoverEnvironment
{
public:
    struct Pointer
    {
        Point location;
        bool leftButtonPressed = false;
        bool anyButtonPressed = false;
    };

    virtual ~StackHoverEnvironment() = default;

    virtual Pointer pointer() const = 0;
    virtual bool applicationIsActive() const = 0;

    static StackHoverEnvironment &system();
};
