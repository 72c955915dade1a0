#include "stacks/bubbles/StackBubbles.h"

#include "model/stacks/BubbleGeometry.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/LooseBubbles.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>
#include <cmath>

namespace {

// Closer than half a slot on both axes, a bubble stands under the fan bubble.
constexpr double coverDistance = BubbleGeometry::slotStep / 2;

} // namespace

bool StackBubbles::isSpringFormed() const
{
    const SpringController *spring = room.registry.springStateIfMade();
    return spring && spring->exists();
}

bool StackBubbles::springIncludesFan() const
{
    const SpringController *spring = room.registry.springStateIfMade();
    return spring && spring->includesFan;
}

// A bubble lying under the shown fan bubble lifts the whole column above it by one slot, so
// that the order of the bubbles stays as it was.
void StackBubbles::moveBubblesOffFanBubble()
{
    const FanBubblePanel *fan = room.windows.fanBubbleWindows().fanBubblePanel();
    if (!fan || !fan->isVisible() || isSpringFormed())
        return;
    const Point fanOrigin = fan->origin();
    QList<LooseBubble> free = looseBubbles(*this);
    // An expanded stack's bubble waits for its stack, where it was.
    free.removeIf(
        [](const LooseBubble &bubble) { return bubble.stack && !bubble.stack->isCollapsed; });
    const bool covered = std::ranges::any_of(free, [fanOrigin](const LooseBubble &bubble) {
        const Point origin = bubble.origin();
        return std::abs(origin.x - fanOrigin.x) < coverDistance &&
               std::abs(origin.y - fanOrigin.y) < coverDistance;
    });
    if (!covered)
        return;
    for (const LooseBubble &bubble : std::as_const(free)) {
        const Point origin = bubble.origin();
        if (std::abs(origin.x - fanOrigin.x) >= coverDistance ||
            origin.y < fanOrigin.y - coverDistance)
            continue;
        const Point lifted(origin.x, origin.y + BubbleGeometry::slotStep);
        bubble.remember(lifted);
        // A bubble the user hid moves along out of sight.
        if (bubble.panel->isVisible())
            room.registry.springDock().slideBubblePanel(*bubble.panel, lifted);
        else
            bubble.panel->setOrigin(lifted);
    }
    room.registry.scheduleStackPersistence();
}

Point StackBubbles::clampDraggedFanBubble(Point wanted, Point current) const
{
    return clampBubbleOriginToScreen(wanted, current);
}

void StackBubbles::reconfigureBubbleViews()
{
    for (const QUuid &noteID : room.bubbles.noteBubblePanels.keys())
        configureNoteBubbleView(noteID);
    for (NoteStack *stack : std::as_const(room.stacks)) {
        if (stack->bubblePanel)
            configureStackBubbleView(*stack);
    }
}

void StackBubbles::setDisplacedBubbleHome(const void *panel, const std::optional<Point> &origin)
{
    if (origin)
        room.bubbles.displacedBubbleHomes.insert(panel, *origin);
    else
        room.bubbles.displacedBubbleHomes.remove(panel);
}
