#include "stacks/bubbles/StackBubbles.h"

#include "model/bubbles/StackBubbleLook.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/values/ScreenLayout.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/BubbleDragHighlight.h"
#include "stacks/bubbles/BubbleDropTarget.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/spring/dock/SpringDock.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/stackwindows/NoteWindowScreens.h"

#include <QtCore/QList>
#include <algorithm>

namespace {

Point bubbleCentre(Point origin)
{
    return {origin.x + StackBubbleLook::discCentre, origin.y + StackBubbleLook::discCentre};
}

const ScreenInfo *screenHoldingBubble(const QList<ScreenInfo> &screens, Point origin)
{
    const Point centre = bubbleCentre(origin);
    const auto found = std::ranges::find_if(
        screens, [centre](const ScreenInfo &screen) { return screen.frame.contains(centre); });
    return found == screens.cend() ? nullptr : &*found;
}

// Kept 1 point inside [low, high]; a range narrower than that keeps to its middle.
double clampInside(double value, double low, double high)
{
    const double lowest = low + 1;
    const double highest = high - 1;
    if (lowest > highest)
        return (low + high) / 2;
    return std::clamp(value, lowest, highest);
}

} // namespace

// A bubble whose centre crosses into a gap between screens stays on the screen it came from,
// and no screen's menu bar or dock takes it.
Point StackBubbles::clampBubbleOriginToScreen(Point proposed, Point reference) const
{
    const QList<ScreenInfo> screens = room.windows.connectedScreens();
    if (screens.isEmpty())
        return proposed;
    const ScreenInfo *from = screenHoldingBubble(screens, reference);
    if (!from) {
        // No Spring stands on a screen yet: the main screen stands in for its screen.
        const std::optional<ScreenInfo> main = room.windows.screens().mainScreen();
        const auto found = std::ranges::find_if(screens, [&main](const ScreenInfo &screen) {
            return main && screen.name == main->name;
        });
        from = found == screens.cend() ? &screens.first() : &*found;
    }
    const ScreenInfo *to = screenHoldingBubble(screens, proposed);
    const Rect &visible = (to ? to : from)->visibleFrame;
    const Point centre = bubbleCentre(proposed);
    return {clampInside(centre.x, visible.minX(), visible.maxX()) - StackBubbleLook::discCentre,
            clampInside(centre.y, visible.minY(), visible.maxY()) - StackBubbleLook::discCentre};
}

void StackBubbles::updateFanBubbleDropHighlight()
{
    switchBubbleDragHighlight(
        bubbleDropTarget(std::nullopt, nullptr, 0, true, room.windows.pointerLocation()));
}

// The bubble under the released fan bubble forms the Spring around it. Refused, the fan
// bubble's drag ends as a plain move.
bool StackBubbles::finishFanBubbleDrop()
{
    const std::optional<BubbleDropTarget> target = m_dragHighlight->target;
    switchBubbleDragHighlight(std::nullopt);
    const std::optional<SpringMemberRef> member = target ? target->springMember() : std::nullopt;
    if (!member)
        return false;
    room.registry.springDock().startSpringWithFan(*member);
    return isSpringFormed();
}
