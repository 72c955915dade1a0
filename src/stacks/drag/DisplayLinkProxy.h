#pragma once

#include <functional>

// The handler a frame ticker calls on every frame, standing between the ticker and its owner
// so that the ticker never keeps the owner alive: it is made only with its closure, which
// holds the owner weakly, and forwards every fire with the frame's timestamp (seconds of the
// monotonic clock). The closure answers whether the ticker goes on.
class DisplayLinkProxy
{
public:
    using Tick = std::function<bool(double timestamp)>;

    explicit DisplayLinkProxy(Tick onTick);

    bool fire(double timestamp) const;

    // The seconds a frame at `timestamp` stands for after one at `previous` (0: none yet): a
    // first frame counts as one at 60 per second, later gaps are held between 240 and 15 per
    // second, so that a stalled or very fast display never makes what follows it jump.
    static double frameStep(double previous, double timestamp);

private:
    Tick m_onTick;
};
