#pragma once

struct ScreenInfo;

// Two screens are one display when they are equal or their displays share a number, as after a
// resolution change.
bool isSameDisplay(const ScreenInfo &a, const ScreenInfo &b);
