#pragma once

#include "model/values/Geometry.h"

struct StackMemberHoverFrameFlight;

// The timing and path of a hovered member's frame flight: how long it runs, how far it has come
// at a time, where its window stands then, and when it has overrun. Times are seconds of the
// monotonic clock; frames are in screen space.
namespace MemberHoverFlightMath {

// A flight still counts as running this long past its planned end.
inline constexpr double overdueGrace = 0.25;
// A flight whose ticks stopped is settled this long after its planned end.
inline constexpr double watchdogDelay = 1.0;

// Rising to show the title band, and sinking back to rest; a compressed pile moves slower.
double liftSeconds(bool compressed);
double lowerSeconds(bool compressed);

// The part of the flight done at `now`, from 0 to 1; before its start, or when the time cannot
// be told (no duration at its start), 0.
double progress(const StackMemberHoverFrameFlight &flight, double now);

// The frame at that part, eased out (cubic): each of origin and size moves on its own.
Rect frameAt(const StackMemberHoverFrameFlight &flight, double progress);

bool isOverdue(const StackMemberHoverFrameFlight &flight, double now);

} // namespace MemberHoverFlightMath
