#pragma once

// The alert sound that answers a refused input (a character past a limit, a paste too large).
class Beeper
{
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;

    // The desktop's own alert sound.
    static Beeper &system();
};
