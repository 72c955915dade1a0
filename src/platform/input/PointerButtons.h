#pragma once

// Whether the pointer's primary button is held right now. The window system runs window drags
// and resizes itself and no release reaches the program, so drags ask this instead.
class PointerButtons
{
public:
    virtual ~PointerButtons() = default;
    virtual bool primaryButtonPressed() const = 0;

    // Asks the X server where it runs; elsewhere, what Qt last saw.
    static PointerButtons &system();
};
