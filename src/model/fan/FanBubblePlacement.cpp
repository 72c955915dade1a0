/*
 * Chooses the bubble's origin from a remembered point or a screen corner, and scales that origin
 * into other displays' frames for the mirrors. Positions are bottom-left corners, with y growing
 * upward.
 */
#include "model/fan/FanBubblePlacement.h"

#include "model/stacks/BubbleGeometry.h"
#include "model/stacks/BubbleOrigin.h"

#include <algorithm>

Point fanBubbleDefaultOrigin(const Rect &screenFrame, FanBubbleCorner corner)
{
    // The origin is the body's left edge, so on the right the footprint comes off as well as the
    // inset.
    const double x =
        corner == FanBubbleCorner::BottomRight
            ? screenFrame.maxX() - FanBubbleGeometry::cornerInset - BubbleGeometry::footprint
            : screenFrame.minX() + FanBubbleGeometry::cornerInset;
    return {x, screenFrame.minY() + FanBubbleGeometry::cornerInset};
}

FanBubblePlacement placeFanBubble(const std::optional<Point> &remembered, FanBubbleCorner corner,
                                  const ScreenLayout &screens)
{
    if (remembered && screenContainingBubble(screens, *remembered))
        return {*remembered, true, std::nullopt};
    const Rect frame = screens.screenUnderPointer().value_or(ScreenInfo()).frame;
    return {fanBubbleDefaultOrigin(frame, corner), false, remembered};
}

namespace {

double shareOfRoom(double offset, double room)
{
    // A frame no larger than the panel leaves no room; the test also keeps the division from
    // meeting zero.
    return room > 0 ? std::clamp(offset / room, 0.0, 1.0) : 0.0;
}

} // namespace

Point fanMirrorOrigin(Point bubbleOrigin, const Rect &ownVisibleFrame,
                      const Rect &otherVisibleFrame)
{
    // With 1000 points of room an offset of 250 gives 0.25, which becomes 150 points on a display
    // with 600 points of room.
    const double fx = shareOfRoom(bubbleOrigin.x - ownVisibleFrame.minX(),
                                  ownVisibleFrame.width() - FanBubbleGeometry::panelSide);
    const double fy = shareOfRoom(bubbleOrigin.y - ownVisibleFrame.minY(),
                                  ownVisibleFrame.height() - FanBubbleGeometry::panelSide);
    // Without the lower limit of 0, a display smaller than the panel would push the mirror out
    // past its left or bottom edge.
    return {otherVisibleFrame.minX() +
                fx * std::max(otherVisibleFrame.width() - FanBubbleGeometry::panelSide, 0.0),
            otherVisibleFrame.minY() +
                fy * std::max(otherVisibleFrame.height() - FanBubbleGeometry::panelSide, 0.0)};
}

QList<ScreenInfo> fanMirrorScreens(const QList<ScreenInfo> &screens, const ScreenInfo &own)
{
    QList<ScreenInfo> others;
    for (const ScreenInfo &screen : screens) {
        // Two screens without a name must not pass for the same display, or one of them would lose
        // its mirror.
        const bool sameNumber = !own.name.isEmpty() && screen.name == own.name;
        if (screen != own && !sameNumber)
            others.append(screen);
    }
    return others;
}
