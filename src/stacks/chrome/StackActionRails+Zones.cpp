/*
 * Tells how the pointer lies to a shown rail: pressed against the outer screen edge beside it, or
 * inside the zone that counts as hovering it. The two exclude each other, because the zone test
 * first asks about the edge. Both start from the rail's visual frame and the side it is displayed
 * on.
 */
#include "stacks/chrome/StackActionRails.h"

#include "model/stacks/hover/ActionRailZones.h"
#include "model/values/ScreenLayout.h"
#include "stacks/StackRoom.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "windows/services/StackWindowServices.h"

std::optional<ScreenInfo>
StackActionRails::screenOfActionRail(const StackActionRailPanel &rail,
                                     const std::optional<Rect> &rect) const
{
    const QList<ScreenInfo> screens = room.windows.connectedScreens();
    // The display the panel lies on, as the window system counts it; off every display, the
    // one the rectangle overlaps most.
    if (std::optional<ScreenInfo> own = screenOverlappedMost(screens, rail.frame(), std::nullopt))
        return own;
    // Without a rectangle from the caller the rail's visual frame stands in, and the first screen
    // is passed as the hint.
    return screenOverlappedMost(screens, rect.value_or(rail.visualFrame()), 0);
}

bool StackActionRails::isPointerAtRailScreenEdge(const StackActionRailPanel &rail,
                                                 Point point) const
{
    // With no screen found there is no edge to press against, so the zone alone decides in
    // isPointerInRailZone.
    const std::optional<ScreenInfo> screen = screenOfActionRail(rail);
    if (!screen)
        return false;
    return ActionRailZones::isAtOuterScreenEdge(rail.visualFrame(), rail.displayedOnLeft(),
                                                screen->frame, room.windows.connectedScreens(),
                                                point);
}

bool StackActionRails::isPointerInRailZone(const StackActionRailPanel &rail, Point point) const
{
    return !isPointerAtRailScreenEdge(rail, point) &&
           ActionRailZones::hoverZone(rail.visualFrame(), rail.displayedOnLeft()).contains(point);
}
