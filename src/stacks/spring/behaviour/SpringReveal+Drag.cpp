#include "stacks/spring/behaviour/SpringReveal.h"

#include "model/stacks/BubbleGeometry.h"
#include "model/stacks/SpringDockLayout.h"
#include "model/values/ScreenLayout.h"
#include "platform/time/Clock.h"
#include "platform/time/FrameTicker.h"
#include "platform/time/Scheduler.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/drag/DisplayLinkProxy.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/spring/SpringColumnPanel.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/behaviour/SpringDragMeasures.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <algorithm>

// Dragging the Spring by its anchor: the anchor keeps inside its screen with room for the
// column and jumps onto a resting corner near it; a folded Spring carries its bubbles behind
// the anchor, an unfolded one lets its column trail (+SpringTrail.cpp) until it has settled.

namespace {

using namespace BubbleGeometry;
using namespace SpringDragMeasures;

// The anchor jumps onto a resting corner this close to it.
constexpr double cornerSnapReach = 30;
// Below the top by this much the members form a row beside the anchor instead of a column
// above it.
constexpr double rowBandDepth = verticalMargin + footprint + 36 + slotStep;
// The trail runs out this long after the drag at the latest.
constexpr double settleDelaySeconds = 1.5;

// The screen the anchor is dragged onto: the one holding the bubble's centre, else the
// Spring's own. That one is read afresh from the connected screens, so a display replaced after
// a change is the one now connected.
ScreenInfo dragTargetScreen(const QList<ScreenInfo> &screens, const ScreenInfo &springScreen,
                            Point proposed)
{
    const Point centre{proposed.x + centerOffset, proposed.y + centerOffset};
    const auto holding = std::ranges::find_if(
        screens, [centre](const ScreenInfo &screen) { return screen.frame.contains(centre); });
    return holding != screens.cend() ? *holding : springScreen;
}

// Inside the visible frame by the margins, low enough that `columnSlots` slots fit above the
// anchor under the top margin; in the top band the members form a row, so the anchor may go
// up to the margin itself.
Point keepInsideVisibleFrame(Point proposed, const Rect &visible, double margin, int columnSlots)
{
    const double x = std::min(std::max(proposed.x, visible.minX() + margin),
                              visible.maxX() - footprint - margin);
    double y = std::max(proposed.y, visible.minY() + verticalMargin);
    const double highest = visible.maxY() - verticalMargin;
    if (y >= visible.maxY() - rowBandDepth) {
        y = std::min(y, highest - footprint);
    } else {
        const double top = columnSlots * slotStep + footprint + y;
        if (top > highest)
            y -= top - highest;
    }
    return {x, std::max(y, visible.minY() + verticalMargin)};
}

} // namespace

Point SpringReveal::clampSpringAnchor(Point proposed) const
{
    const SpringController *spring = room.registry.springStateIfMade();
    if (!spring || !spring->exists())
        return proposed;
    const ScreenInfo screen = dragTargetScreen(room.windows.connectedScreens(),
                                               room.registry.springDock().springScreen(), proposed);
    const auto [left, right] = springAnchorCorners(screen);
    for (const Point corner : {left, right}) {
        if (distance(proposed, corner) <= cornerSnapReach)
            return corner;
    }
    int columnSlots = 0;
    if (!spring->isCollapsed && !spring->columnUserMoved) {
        const int rows =
            room.registry.stackBubbles().springDockLayout(screen, {}, true).rowsPerColumn;
        columnSlots = std::min(rows, int(room.registry.springDock().springColumnPanels().size()));
    }
    return keepInsideVisibleFrame(proposed, screen.visibleFrame, edgeMargin(spring->revealOnHover),
                                  columnSlots);
}

void SpringReveal::dragSpring(std::optional<Point> previous)
{
    SpringController *spring = room.registry.springStateIfMade();
    if (!spring || !spring->exists())
        return;
    const Point current = spring->panel->origin();
    if (spring->isCollapsed) {
        if (!spring->dragLastAnchor)
            room.registry.springDock().settleSpringForInteraction();
        room.registry.springDock().translateArrangedHomes(
            spring->dragLastAnchor.value_or(previous.value_or(current)), current);
        for (const SpringColumnPanel &panel : room.registry.springDock().springColumnPanels())
            panel.park(current);
        spring->dragLastAnchor = current;
        return;
    }

    const bool trailing = spring->dragTicker && spring->dragTicker->isRunning();
    if (!trailing && !spring->dragLastAnchor)
        room.registry.springDock().settleSpringForInteraction();
    cancelSpringDragSettle();
    if (room.flights.reduceMotion()) {
        if (!spring->dragLastAnchor)
            spring->dragLastAnchor = previous.value_or(current);
        springColumnFollow(spring->columnUserMoved);
        return;
    }
    // One trail at a time.
    if (trailing)
        return;
    spring->dragLastAnchor = previous.value_or(current);
    if (!spring->dragTicker)
        spring->dragTicker.emplace(this);
    spring->dragLinkLastTimestamp = 0;
    const DisplayLinkProxy proxy([self = QPointer(this)](double timestamp) {
        SpringController *state = self ? self->room.registry.springStateIfMade() : nullptr;
        if (!state || !state->exists() || state->isCollapsed)
            return false;
        const double dt = DisplayLinkProxy::frameStep(state->dragLinkLastTimestamp, timestamp);
        state->dragLinkLastTimestamp = timestamp;
        self->springTrailStep(dt);
        return true;
    });
    spring->dragTicker->start(room.windows.scheduler(), [proxy, self = QPointer(this)](int) {
        return self && proxy.fire(self->room.registry.mediaTime());
    });
}

void SpringReveal::endSpringDrag()
{
    SpringController *spring = room.registry.springStateIfMade();
    if (!spring)
        return;
    cancelSpringDragSettle();
    spring->dragSnapAnchor.reset();
    snapSpringAfterDrag();
    if (!spring->exists())
        return;

    room.bubbles.displacedBubbleHomes.remove(spring->panel.data());
    for (const SpringColumnPanel &panel : room.registry.springDock().springColumnPanels())
        room.bubbles.displacedBubbleHomes.remove(&panel.window());
    spring->arrangedHomesTemporarilyTranslated = false;

    if (spring->isCollapsed) {
        const Point anchor = spring->panel->origin();
        for (const SpringColumnPanel &panel : room.registry.springDock().springColumnPanels())
            panel.park(anchor);
        stopSpringDragTimers();
    }
    if (spring->revealOnHover) {
        rebuildSpringRevealSpots();
        syncSpringRevealHintPanels();
    }
    room.registry.springDock().syncSpringMirrorPanels();
    if (spring->isCollapsed) {
        room.registry.scheduleStackPersistence();
        return;
    }

    if (room.flights.reduceMotion()) {
        stopSpringDragTimers();
        settleSpringColumn();
        return;
    }
    // The trail runs out on its own once every bubble has arrived; this ends it if it does not.
    spring->dragTrailSettling = true;
    const quint64 generation = spring->dragSettleGeneration;
    const QPointer<SpringReveal> self(this);
    const QPointer<FanBubblePanel> anchor(spring->panel);
    spring->dragSettleWork = room.windows.scheduler().schedule(
        Clock::seconds(settleDelaySeconds), this, [self, anchor, generation] {
            SpringController *state = self ? self->room.registry.springStateIfMade() : nullptr;
            if (!state || !anchor || state->panel != anchor ||
                state->dragSettleGeneration != generation)
                return;
            state->dragSettleWork = {};
            state->dragTrailSettling = false;
            self->stopSpringDragTimers();
            self->settleSpringColumn();
        });
}

void SpringReveal::cancelSpringDragSettle()
{
    SpringController &spring = room.registry.springState();
    ++spring.dragSettleGeneration;
    spring.dragSettleWork.cancel();
    spring.dragSettleWork = {};
    spring.dragTrailSettling = false;
}

void SpringReveal::stopSpringDragTimers()
{
    SpringController &spring = room.registry.springState();
    // Only stopped: the ticker may be running the step that stops it.
    if (spring.dragTicker)
        spring.dragTicker->stop();
    spring.dragLinkLastTimestamp = 0;
    spring.dragLastAnchor.reset();
}
