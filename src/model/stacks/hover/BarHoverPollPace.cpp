/*
 * Two stateless rules for the poll, what a tick sees and how long to wait after it; the caller
 * keeps the slot start and the last pointer.
 */
#include "model/stacks/hover/BarHoverPollPace.h"

namespace BarHoverPollPace {

Tick tickAt(double slotStart, double now, Point pointer, Point lastPointer)
{
    return {now - slotStart >= slotLength, pointer != lastPointer};
}

double nextInterval(const Activity &activity)
{
    const bool active = activity.pointerMoved || activity.hoverFlightsRun || activity.railBusy ||
                        activity.titleTapPending;
    return active ? fastInterval : idleInterval;
}

} // namespace BarHoverPollPace
