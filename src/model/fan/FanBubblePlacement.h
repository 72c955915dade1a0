#pragma once

#include "model/appearance/AppearanceEnums.h"
#include "model/values/ScreenLayout.h"

#include <optional>

// Where the loose fan bubble goes: its remembered origin while a display shows it, else the
// default corner; and where its read-only mirrors sit on the other displays.
namespace FanBubbleGeometry {
// Every bubble panel, main or mirror; its body is BubbleGeometry's footprint at the origin.
inline constexpr double panelSide = 67.2;
// The default place keeps this far from the screen's edges.
inline constexpr double cornerInset = 9;
} // namespace FanBubbleGeometry

// The default origin in a display's full frame (not its visible frame): its bottom corner on
// the preferred side, 9 points in.
Point fanBubbleDefaultOrigin(const Rect &screenFrame, FanBubbleCorner corner);

struct FanBubblePlacement
{
    Point origin;
    // The remembered origin was used: its display is there, so no displaced home is kept.
    bool usesRememberedOrigin = false;
    // A remembered origin no display shows: kept so the bubble can go back when it returns.
    std::optional<Point> displacedHome;

    bool operator==(const FanBubblePlacement &) const = default;
};

// The remembered origin when the first screen whose visible frame holds the body's centre
// exists; otherwise the default corner of the screen under the pointer (of a zero frame at the
// origin when there is no screen at all).
FanBubblePlacement placeFanBubble(const std::optional<Point> &remembered, FanBubbleCorner corner,
                                  const ScreenLayout &screens);

// The same relative place in another display's visible frame: each axis is the panel's share of
// the room left in its own visible frame (0 when there is none, clamped to 0...1).
Point fanMirrorOrigin(Point bubbleOrigin, const Rect &ownVisibleFrame,
                      const Rect &otherVisibleFrame);

// The displays that get a mirror: every screen but the bubble's own, where a screen with the
// same display number (a non-empty name) counts as its own too.
QList<ScreenInfo> fanMirrorScreens(const QList<ScreenInfo> &screens, const ScreenInfo &own);
