#include "stacks/StackController.h"

#include "model/stacks/SpringDockLayout.h"
#include "model/values/ScreenLayout.h"
#include "stacks/spring/BubbleSlide.h"
#include "stacks/spring/SpringColumnPanel.h"
#include "stacks/spring/SpringColumnSlot.h"
#include "stacks/spring/SpringController.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"

// Taking the Spring column's motion over, laying the column out again, and the column's
// answer to the user reaching for it or to its anchor moving.

namespace {

// The arrival pulse waits this long after the column settles, and tries once more when the
// bubble is not on screen yet.
constexpr double arrivalPulseDelay = 0.3;
constexpr int arrivalPulseRetries = 1;

// The slot's window stands at its origin at once, opaque and in front; a slide under way
// would take it away again, so it stops.
void standAtOnce(const SpringColumnSlot &slot)
{
    if (slot.recordHome)
        slot.recordHome(slot.origin);
    if (!slot.window)
        return;
    stopBubbleSlides(*slot.window);
    withBubblePanel(*slot.window, [&slot](auto &panel) {
        panel.setAlpha(1);
        panel.setOrigin(slot.origin);
        panel.orderFront();
    });
}

// Folded, every column panel waits hidden behind the anchor; unfolded, each stands at its slot
// or arranged home at once.
void snapColumnToRest(StackController &stacks, const SpringController &spring)
{
    if (spring.isCollapsed) {
        const Point anchor = spring.panel->origin();
        for (const SpringColumnPanel &panel : stacks.springColumnPanels())
            panel.park(anchor);
        return;
    }
    const SpringDockLayout layout = stacks.springDockLayout(stacks.springScreen(), {}, true);
    for (const SpringColumnSlot &slot : stacks.springColumnSlots(layout))
        standAtOnce(slot);
}

} // namespace

quint64 StackController::interruptSpringMotion(bool snap)
{
    SpringController &spring = springState();
    ++spring.motionGeneration;
    if (snap && spring.exists())
        snapColumnToRest(*this, spring);
    return spring.motionGeneration;
}

void StackController::relayoutSpring(std::optional<Point> anchor)
{
    SpringController *spring = m_springState.get();
    if (!spring || !spring->exists())
        return;
    const ScreenInfo screen = springScreen();
    const SpringDockLayout layout =
        anchor ? springDockLayout(screen, *anchor, false) : springDockLayout(screen, {}, true);
    for (const SpringColumnSlot &slot : springColumnSlots(layout)) {
        if (slot.recordHome)
            slot.recordHome(slot.origin);
        if (slot.window)
            slideBubblePanel(*slot.window, slot.origin);
    }
    spring->columnUserMoved = spring->membersArranged;
    applyDockedLook();
}

void StackController::settleSpringForInteraction()
{
    SpringController *spring = m_springState.get();
    if (!spring || !spring->exists())
        return;
    // A hide after hover, a clean-up fold, a drag's settle and a flourish no longer apply.
    ++spring->revealHideGeneration;
    spring->revealHidePending = false;
    cancelCleanUpFold();
    cancelSpringDragSettle();
    cancelArrivalFlourish();
    ++spring->idleDimGeneration;
    if (spring->flourishActive) {
        ++spring->flourishGeneration;
        spring->flourishActive = false;
    }
    spring->lastInteraction = mediaTime();
    ++spring->motionGeneration;
    spring->panel->bubbleView().setIdleRest(false);
    snapColumnToRest(*this, *spring);
    if (!spring->isCollapsed)
        scheduleArrivalPulse(arrivalPulseRetries, arrivalPulseDelay);
}

void StackController::translateArrangedHomes(Point oldOrigin, Point newOrigin)
{
    SpringController *spring = m_springState.get();
    if (!spring || !spring->membersArranged || oldOrigin == newOrigin)
        return;
    const double dx = newOrigin.x - oldOrigin.x;
    const double dy = newOrigin.y - oldOrigin.y;
    for (const SpringDockedPanel &docked : dockedMemberPanels())
        setSpringMemberOrigin(docked.member, {docked.origin.x + dx, docked.origin.y + dy});
    if (std::optional<Point> &fan = spring->fanArrangedOrigin)
        fan = Point{fan->x + dx, fan->y + dy};
}

void StackController::closeBubbleGap(Point, const ScreenInfo &)
{
    const SpringController *spring = springStateIfMade();
    // Free bubbles without a Spring keep their places; a folded column or one the user moved
    // keeps its own.
    if (!spring || !spring->exists() || spring->isCollapsed || spring->columnUserMoved)
        return;
    const SpringDockLayout layout = springDockLayout(springScreen(), {}, true);
    const QList<SpringColumnPanel> column = springColumnPanels();
    for (int index = 0; index < column.size(); ++index) {
        const SpringColumnPanel &panel = column.at(index);
        const Point target = layout.slotOrigin(index);
        if (panel.member())
            setSpringMemberOrigin(*panel.member(), target);
        slideBubblePanel(panel.window(), target);
    }
    scheduleStackPersistence();
}
