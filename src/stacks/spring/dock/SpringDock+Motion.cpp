#include "stacks/spring/dock/SpringDock.h"

#include "model/stacks/SpringDockLayout.h"
#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/spring/BubbleSlide.h"
#include "stacks/spring/SpringColumnPanel.h"
#include "stacks/spring/SpringColumnSlot.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDockPeers.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"

#include <cmath>

// Taking the Spring column's motion over, laying the column out again, and the column's
// answer to the user reaching for it or to its anchor moving; without a Spring, the free
// bubbles above a bubble that left drop into its place.

namespace {

// The arrival pulse waits this long after the column settles, and tries once more when the
// bubble is not on screen yet.
constexpr double arrivalPulseDelay = 0.3;
constexpr int arrivalPulseRetries = 1;

// Folded, every column panel waits hidden behind the anchor; unfolded, each stands at its slot
// or arranged home at once.
void snapColumnToRest(SpringDock &stacks, const SpringController &spring)
{
    if (spring.isCollapsed) {
        const Point anchor = spring.panel->origin();
        for (const SpringColumnPanel &panel : stacks.springColumnPanels())
            panel.park(anchor);
        return;
    }
    const SpringDockLayout layout =
        stacks.room.registry.stackBubbles().springDockLayout(stacks.springScreen(), {}, true);
    for (const SpringColumnSlot &slot : stacks.springColumnSlots(layout))
        standInSlotAtOnce(slot);
}

// Within half a pitch of a whole number of pitches from the grid's base, in a row no lower
// than the base row.
bool liesOnBubbleGrid(const SpringDockLayout &grid, Point origin)
{
    const auto nearWhole = [&grid](double offset) -> std::optional<double> {
        const double steps = offset / grid.step;
        const double whole = std::round(steps);
        if (!(std::abs(steps - whole) * grid.step < grid.step / 2))
            return std::nullopt;
        return whole;
    };
    const std::optional<double> row = nearWhole(origin.y - grid.originY);
    return row && *row >= 0 && nearWhole(origin.x - grid.originX);
}

// The note bubbles standing on the grid in the column above the gap drop by one pitch, unless
// the fan bubble or a stack's bubble above the gap holds the column where it is.
void dropFreeBubblesIntoGap(SpringDock &stacks, Point gap, const ScreenInfo &screen)
{
    const SpringDockLayout grid =
        stacks.room.registry.stackBubbles().springDockLayout(screen, {}, true);
    if (!liesOnBubbleGrid(grid, gap))
        return;
    const double half = grid.step / 2;
    const auto standsAbove = [&](Point other) {
        return std::abs(other.x - gap.x) < half && other.y > gap.y + half;
    };
    if (const FanBubblePanel *fan = stacks.room.windows.fanBubbleWindows().fanBubblePanel();
        fan && fan->isVisible() && standsAbove(fan->origin()))
        return;
    for (const NoteStack *stack : std::as_const(stacks.room.stacks)) {
        const StackBubblePanel *panel = stack->bubblePanel;
        if (panel && panel->isVisible() &&
            standsAbove(stack->bubbleOrigin.value_or(panel->origin())))
            return;
    }
    StackBubbleRegistry &bubbles = stacks.room.bubbles;
    bool dropped = false;
    for (auto it = bubbles.noteBubblePanels.cbegin(); it != bubbles.noteBubblePanels.cend(); ++it) {
        StackBubblePanel *panel = it->data();
        if (!panel)
            continue;
        const Point at = bubbles.rememberedOrigin(it.key()).value_or(panel->origin());
        if (!standsAbove(at) || !liesOnBubbleGrid(grid, at))
            continue;
        const Point below{at.x, at.y - grid.step};
        bubbles.noteBubbleOrigins.insert(it.key(), below);
        stacks.slideBubblePanel(*panel, below);
        dropped = true;
    }
    if (dropped)
        stacks.room.registry.scheduleStackPersistence();
}

} // namespace

quint64 SpringDock::interruptSpringMotion(bool snap)
{
    SpringController &spring = room.registry.springState();
    ++spring.motionGeneration;
    if (snap && spring.exists())
        snapColumnToRest(*this, spring);
    return spring.motionGeneration;
}

void SpringDock::relayoutSpring(std::optional<Point> anchor)
{
    SpringController *spring = room.registry.springStateIfMade();
    if (!spring || !spring->exists())
        return;
    const ScreenInfo screen = springScreen();
    const SpringDockLayout layout =
        anchor ? room.registry.stackBubbles().springDockLayout(screen, *anchor, false)
               : room.registry.stackBubbles().springDockLayout(screen, {}, true);
    slideIntoSlots(springColumnSlots(layout));
    spring->columnUserMoved = spring->membersArranged;
    applyDockedLook();
}

void SpringDock::settleSpringForInteraction()
{
    SpringController *spring = room.registry.springStateIfMade();
    if (!spring || !spring->exists())
        return;
    // A hide after hover, a clean-up fold, a drag's settle and a flourish no longer apply.
    ++spring->revealHideGeneration;
    spring->revealHidePending = false;
    cancelCleanUpFold();
    room.registry.springReveal().cancelSpringDragSettle();
    cancelArrivalFlourish();
    ++spring->idleDimGeneration;
    if (spring->flourishActive) {
        ++spring->flourishGeneration;
        spring->flourishActive = false;
    }
    spring->lastInteraction = room.registry.mediaTime();
    ++spring->motionGeneration;
    spring->panel->bubbleView().setIdleRest(false);
    snapColumnToRest(*this, *spring);
    if (!spring->isCollapsed)
        scheduleArrivalPulse(arrivalPulseRetries, arrivalPulseDelay);
}

void SpringDock::translateArrangedHomes(Point oldOrigin, Point newOrigin)
{
    SpringController *spring = room.registry.springStateIfMade();
    if (!spring || !spring->membersArranged || oldOrigin == newOrigin)
        return;
    const double dx = newOrigin.x - oldOrigin.x;
    const double dy = newOrigin.y - oldOrigin.y;
    for (const SpringDockedPanel &docked : dockedMemberPanels())
        setSpringMemberOrigin(docked.member, {docked.origin.x + dx, docked.origin.y + dy});
    if (std::optional<Point> &fan = spring->fanArrangedOrigin)
        fan = Point{fan->x + dx, fan->y + dy};
}

void SpringDock::closeBubbleGap(Point origin, const ScreenInfo &screen)
{
    const SpringController *spring = room.registry.springStateIfMade();
    if (!spring || !spring->exists()) {
        dropFreeBubblesIntoGap(*this, origin, screen);
        return;
    }
    // A folded column or one the user moved keeps its places.
    if (spring->isCollapsed || spring->columnUserMoved)
        return;
    const SpringDockLayout layout =
        room.registry.stackBubbles().springDockLayout(springScreen(), {}, true);
    const QList<SpringColumnPanel> column = springColumnPanels();
    for (int index = 0; index < column.size(); ++index) {
        const SpringColumnPanel &panel = column.at(index);
        const Point target = layout.slotOrigin(index);
        if (panel.member())
            setSpringMemberOrigin(*panel.member(), target);
        slideBubblePanel(panel.window(), target);
    }
    room.registry.scheduleStackPersistence();
}
