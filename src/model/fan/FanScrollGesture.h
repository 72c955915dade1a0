#pragma once

#include <optional>

// The axis a trackpad swipe over the fan is locked to.
enum class FanScrollAxis { Horizontal, Vertical };

// Decides early in a swipe whether it goes across (stepping cards) or up and down (scrolling the
// centred card), so a slightly diagonal swipe does not do both.
struct FanScrollAxisLock
{
    std::optional<FanScrollAxis> axis;
    double accumulatedX = 0; // sums of the absolute deltas since the swipe began
    double accumulatedY = 0;

    static constexpr double decisionDistance = 6;
    static constexpr double dominanceRatio = 1.35;
    static constexpr double diagonalDistance = 18;

    // `reset` starts a new swipe; a decided axis is kept until the next reset.
    std::optional<FanScrollAxis> decide(bool reset, double dx, double dy);
};

// One scroll event as the fan reads it. A gesture event carries a phase or a momentum phase (a
// trackpad); a plain event neither (a classic wheel, and X11's wheel and touchpad events).
struct FanScrollEvent
{
    enum Phase {
        NoPhase = 0,
        Began = 1,
        Stationary = 2,
        Changed = 4,
        Ended = 8,
        Cancelled = 16,
        MayBegin = 32,
    };
    double dx = 0; // points when precise, else lines; positive towards the first card
    double dy = 0;
    int phase = NoPhase;
    int momentumPhase = NoPhase;
    bool hasPreciseScrollingDeltas = false;

    bool isGesture() const { return phase != NoPhase || momentumPhase != NoPhase; }
    bool fingersDown() const { return phase != NoPhase && momentumPhase == NoPhase; }
    bool endsOrCancels() const { return (phase | momentumPhase) & (Ended | Cancelled); }
};

// The fan's scroll stepping between events: the axis lock, the horizontal distance not yet
// turned into a step, when the next step may come, and how far the current swipe pushed past
// the first or last card.
struct FanScrollGestureState
{
    static constexpr double stepDistance = 34;
    static constexpr double stepIntervalSeconds = 0.05;
    static constexpr double rubberBandLimit = 36;
    static constexpr double rubberBandFactor = 0.32;

    FanScrollAxisLock lock;
    double accumulatedX = 0;
    double nextStepEarliest = 0; // seconds of uptime
    double wallOverscroll = 0;

    // Everything but `nextStepEarliest`, which only ever delays.
    void reset();
    // The row's offset for an overscroll `o` on a viewport of width `w`, within the limit.
    static double rubberBandOffset(double overscroll, double viewportWidth);
};
