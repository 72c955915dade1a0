#pragma once

#include "model/values/Geometry.h"

// How often the bar hover poll looks at the pointer. It ticks 60 times a second while anything
// moves and four times a second once nothing does; the pointer's rail and hover work runs only
// on ticks where the pointer moved or a new 0.1 s slot began. Times are seconds of one monotonic
// clock.
namespace BarHoverPollPace {

inline constexpr double fastInterval = 1.0 / 60;
inline constexpr double idleInterval = 0.25;
inline constexpr double slotLength = 0.1;
// A revival after a system event waits this long for the desktop to settle.
inline constexpr double revivalDelay = 0.18;

// What one tick sees.
struct Tick
{
    // A slot begins: the slot start moves to now.
    bool newSlot = false;
    bool pointerMoved = false;

    // The rail and the member hover are looked at again.
    bool refreshes() const { return newSlot || pointerMoved; }
};
Tick tickAt(double slotStart, double now, Point pointer, Point lastPointer);

// What keeps the poll fast after a tick; with none of it the poll idles.
struct Activity
{
    bool pointerMoved = false;
    bool hoverFlightsRun = false;
    // A rail engaged by the pointer, waiting to hide or fading out.
    bool railBusy = false;
    bool titleTapPending = false;
};
double nextInterval(const Activity &activity);

} // namespace BarHoverPollPace
