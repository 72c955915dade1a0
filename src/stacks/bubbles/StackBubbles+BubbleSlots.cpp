#include "stacks/bubbles/StackBubbles.h"

#include "model/bubbles/BubbleSlots.h"
#include "model/preferences/AppPreferences.h"
#include "model/stacks/BubbleOrigin.h"
#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "store/NoteStore.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>

// Note bubbles stand at their remembered origins, a collapsed stack's bubble at its own, and
// new bubbles keep clear of the fan bubble while it shows. A formed Spring's anchor takes its
// place and turns the grid into a row at the top edge; its folded column reserves no slots yet.
BubbleSlotScene StackBubbles::bubbleSlotScene() const
{
    BubbleSlotScene scene;
    scene.corner = room.windows.store().preferences().fanBubbleCorner;
    if (const SpringController *spring = room.registry.springStateIfMade();
        spring && spring->exists()) {
        const FanBubblePanel &anchor = *spring->panel;
        scene.springAnchor =
            BubblePanelSnapshot{anchor.frame(), anchor.isVisible(), anchor.alpha()};
        scene.springAtTopEdge = room.registry.springDock().isSpringAtTopEdge();
    }
    if (const FanBubblePanel *fan = room.windows.fanBubbleWindows().fanBubblePanel())
        scene.fanBubble = BubblePanelSnapshot{fan->frame(), fan->isVisible(), fan->alpha()};
    for (auto it = room.bubbles.noteBubblePanels.cbegin();
         it != room.bubbles.noteBubblePanels.cend(); ++it) {
        if (!it->isNull())
            scene.noteBubbles.append(
                room.bubbles.rememberedOrigin(it.key()).value_or((*it)->origin()));
    }
    for (const NoteStack *stack : room.stacks) {
        const StackBubblePanel *panel = stack->bubblePanel;
        if (stack->isCollapsed && panel && panel->isVisible())
            scene.stackBubbles.append(stack->bubbleOrigin.value_or(panel->origin()));
    }
    for (const StackBubbleRegistry::ExpandedSlot &slot : room.bubbles.expandedBubbleSlots)
        scene.expandedSlots.append(slot.origin);
    return scene;
}

SpringDockLayout StackBubbles::springDockLayout(const ScreenInfo &screen, Point origin,
                                                bool anchored) const
{
    return bubbleSlotScene().layout(screen, origin, anchored);
}

QList<Point> StackBubbles::occupiedBubbleOrigins(const ScreenInfo &screen) const
{
    return bubbleSlotScene().occupiedOrigins(screen);
}

QList<Point> StackBubbles::reservedSpringSlots(const SpringDockLayout &layout) const
{
    return bubbleSlotScene().reservedSpringSlots(layout);
}

bool StackBubbles::overlapsFanBubble(Point origin, double side) const
{
    return bubbleSlotScene().overlapsFanBubble(origin, side);
}

Point StackBubbles::firstFreeBubbleSlot(const ScreenInfo &screen) const
{
    return bubbleSlotScene().firstFreeSlot(screen);
}

Point StackBubbles::nextBubbleSlotInAnchorColumn(const ScreenInfo &screen) const
{
    return bubbleSlotScene().nextSlotInAnchorColumn(screen);
}

bool StackBubbles::isBubbleSlotFree(const ScreenInfo &screen, Point origin) const
{
    return bubbleSlotScene().isSlotFree(screen, origin);
}

Point StackBubbles::cornerBubbleSlot(const ScreenInfo &screen, int index) const
{
    return BubbleSlots::cornerSlot(screen.visibleFrame,
                                   room.windows.store().preferences().fanBubbleCorner, index);
}

namespace {

// A bubble keeps its origin exactly, not rounded to the window's pixels.
void moveBubblePanel(QWidget &panel, Point origin)
{
    if (auto *bubble = qobject_cast<StackBubblePanel *>(&panel))
        bubble->setOrigin(origin);
    else
        FlightWindowFrames::setFrame(panel, {origin, FlightWindowFrames::frameOf(panel).size});
}

} // namespace

Point StackBubbles::placeBubbleAtCornerSlot(QWidget &panel, const ScreenInfo &screen, int &index)
{
    const Point origin = cornerBubbleSlot(screen, index);
    moveBubblePanel(panel, origin);
    ++index;
    room.bubbles.displacedBubbleHomes.remove(&panel);
    return origin;
}

// Only note and stack bubbles come here: the fan bubble goes back by its own display home (the
// window manager's) and the Spring's anchor has no panel yet.
bool StackBubbles::restoreDisplacedBubbleHome(QWidget &panel)
{
    const auto home = room.bubbles.displacedBubbleHomes.constFind(&panel);
    if (home == room.bubbles.displacedBubbleHomes.cend())
        return false;
    const ScreenLayout screens{room.windows.connectedScreens(), std::nullopt, {}};
    if (screenContainingBubble(screens, *home)) {
        moveBubblePanel(panel, *home);
        room.bubbles.displacedBubbleHomes.erase(home);
    }
    return false;
}
