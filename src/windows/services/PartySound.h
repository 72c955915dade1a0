#pragma once

#include <optional>

// The sound a party starts with, as the party controller plays it; tests lend their own.
class PartySound
{
public:
    virtual ~PartySound() = default;

    // Plays from the start: the sound's length in seconds, none when there is no sound to play.
    virtual std::optional<double> play() = 0;
    // Lowers the playing sound to silence over the seconds, then stops it.
    virtual void fadeOut(double seconds) = 0;
};
