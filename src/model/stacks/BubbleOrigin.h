#pragma once

#include "model/appearance/AppearanceEnums.h"
#include "model/values/ScreenLayout.h"

#include <optional>

// Where a remembered bubble origin (the panel's bottom-left corner) belongs once displays have
// come and gone. Collapsing notes and stacks, restoring bubbles after display changes, ending
// a bubble move, the Spring and the fan bubble placement check origins through these.

// The first screen whose visible frame holds the bubble's centre.
std::optional<ScreenInfo> screenContainingBubble(const ScreenLayout &screens, Point origin);
// The origin itself when its bubble lies on a screen; else the corner of the screen under the
// pointer (else the main, else the first screen; 800 by 600 without any), 16 points in.
Point validBubbleOrigin(const ScreenLayout &screens, Point origin, FanBubbleCorner corner);
// A remembered origin the placement maths may use: finite and within a million points of the
// origin on both axes. Anything else, as a damaged file or a sync may bring, counts as none.
std::optional<Point> usableRememberedOrigin(const std::optional<Point> &origin);
