#include "stacks/spring/behaviour/SpringReveal.h"

#include "model/stacks/BubbleGeometry.h"
#include "model/stacks/EdgeRevealPointer.h"
#include "model/stacks/StackValues.h"
#include "model/values/Geometry.h"
#include "model/values/ScreenLayout.h"
#include "platform/desktop/ScreenChangeWatch.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/spring/EdgeRevealPoll.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>
#include <utility>

// The pointer watch while the Spring waits behind its edge pills: the pills glow as the pointer
// nears, intent in a trigger reveals the Spring there or takes a revealed one to another
// display, and a revealed Spring that got folded goes back behind its pill.

void SpringReveal::startSpringRevealMonitoring()
{
    stopSpringRevealMonitoring();
    SpringController &spring = room.registry.springState();
    EdgeRevealPoll::scheduleTick(*this, spring.revealPoll, EdgeRevealPointer::pollInterval,
                                 &SpringReveal::springRevealTick);
    spring.revealScreenObserver =
        connect(&EdgeRevealPoll::screenWatch(*this), &ScreenChangeWatch::screensChanged, this,
                &SpringReveal::placeSpringForRevealOnHover);
}

void SpringReveal::stopSpringRevealMonitoring()
{
    SpringController &spring = room.registry.springState();
    spring.revealPoll.cancel();
    spring.revealPoll = {};
    disconnect(std::exchange(spring.revealScreenObserver, {}));
}

std::optional<Rect> SpringReveal::activeSpringRevealScreenFrame() const
{
    const SpringController *spring = room.registry.springStateIfMade();
    if (!spring || !spring->panel)
        return std::nullopt;
    const Rect frame = spring->panel->frame();
    const Point corner = spring->revealCornerOrigin;
    // A hidden anchor may stand anywhere; its reveal corner still names its display.
    for (const Point centre :
         {Point{frame.midX(), frame.midY()}, Point{corner.x + BubbleGeometry::centerOffset,
                                                   corner.y + BubbleGeometry::centerOffset}}) {
        for (const SpringRevealSpot &spot : spring->revealSpots) {
            if (spot.screenFrame.contains(centre))
                return spot.screenFrame;
        }
    }
    return std::nullopt;
}

void SpringReveal::springRevealTick()
{
    SpringController &spring = room.registry.springState();
    // The question also dissolves a Spring whose members are all gone.
    if (!spring.revealOnHover || !room.registry.springDock().isSpringShown()) {
        stopSpringRevealMonitoring();
        return;
    }
    const Point pointer = room.windows.pointerLocation();
    const double now = room.registry.mediaTime();
    const QList<SpringRevealSpot> &spots = spring.revealSpots;
    EdgeRevealPoll::placePills(spring.revealHintPanels, spots);
    const bool near = EdgeRevealPoll::glowPills(spring.revealHintPanels, spots, pointer);
    // Hidden and far from every pill, nothing can glow or reveal soon: the poll slows down.
    if (!spring.isRevealedByHover && !near && spring.revealPoll.isPending())
        EdgeRevealPoll::slowDown(*this, spring.revealPoll, &SpringReveal::springRevealTick);

    if (!spring.isRevealedByHover) {
        const std::optional<SpringRevealSpot> target =
            EdgeRevealPointer::triggeredSpot(spots, pointer);
        if (spring.revealSuppressReopen) {
            // Hidden with the pointer still in a trigger: it must leave before intent counts.
            if (!target) {
                spring.revealSuppressReopen = false;
                spring.revealIntentGate.reset();
            }
            return;
        }
        if (spring.revealIntentGate.update(target.has_value(), pointer, now) && target)
            revealSpringAtSpot(*target);
        return;
    }

    // Intent at another display's pill takes the revealed Spring there.
    const std::optional<SpringRevealSpot> elsewhere =
        EdgeRevealPointer::triggeredSpot(spots, pointer, activeSpringRevealScreenFrame());
    if (spring.revealIntentGate.update(elsewhere.has_value(), pointer, now) && elsewhere) {
        moveRevealedSpring(*elsewhere);
        return;
    }
    // Folded by hand, by auto-hide or by the tour: the pill takes the edge back.
    if (spring.isCollapsed && !spring.shakeActive && !spring.revealHidePending)
        scheduleSpringRevealHide();
}

void SpringReveal::revealSpringAtSpot(const SpringRevealSpot &spot)
{
    SpringController &spring = room.registry.springState();
    if (!spring.revealOnHover || !room.registry.springDock().isSpringShown())
        return;
    // From another display's pill (or one on no display) the Spring takes that spot's corner
    // and forgets where its bubbles were arranged.
    if (!EdgeRevealPointer::cornerIsOnSpotDisplay(spot, spring.revealCornerOrigin,
                                                  EdgeRevealPoll::screenFrames(*this))) {
        spring.revealCornerOrigin = spot.corner;
        spring.forgetArrangement();
    }
    spring.revealSuppressReopen = false;
    setSpringRevealedByHover(true);
    room.registry.springDock().expandSpring();
}

void SpringReveal::moveRevealedSpring(const SpringRevealSpot &spot)
{
    SpringController &spring = room.registry.springState();
    if (!spring.revealOnHover || !spring.isRevealedByHover ||
        !room.registry.springDock().isSpringShown() || !spring.panel)
        return;
    if (activeSpringRevealScreenFrame() == spot.screenFrame)
        return;
    const QList<ScreenInfo> screens = room.windows.connectedScreens();
    const auto target = std::ranges::find_if(
        screens, [&spot](const ScreenInfo &screen) { return screen.frame == spot.screenFrame; });
    // The spot's display has gone since the spots were built.
    if (target == screens.cend())
        return;

    // A return to the pill, a flourish and an idle check belong to the display being left.
    ++spring.revealHideGeneration;
    spring.revealHidePending = false;
    room.registry.springDock().cancelArrivalFlourish();
    spring.autoHideCheck.cancel();
    spring.autoHideCheck = {};

    FanBubblePanel &anchor = *spring.panel;
    anchor.setAlpha(0);
    anchor.setIgnoresMouseEvents(true);
    anchor.orderOut();
    // Folded, the move parks the column at the new corner, ready to unfold there.
    spring.isCollapsed = true;
    room.registry.springDock().moveSpringToScreen(*target, true);
    spring.revealSuppressReopen = false;
    setSpringRevealedByHover(true);
    room.registry.springDock().expandSpring();
}

void SpringReveal::revealSpringFromPill(SpringRevealHintPanel &pill)
{
    const SpringController &spring = room.registry.springState();
    if (const std::optional<SpringRevealSpot> spot =
            EdgeRevealPoll::spotOfPill(spring.revealHintPanels, spring.revealSpots, pill))
        revealSpringAtSpot(*spot);
}

void SpringReveal::waitForSpringPillHandOff(int attemptsLeft, std::function<void()> completion)
{
    const SpringController &spring = room.registry.springState();
    if (!spring.isRevealedByHover &&
        spring.revealPresentation.phase == SpringRevealPresentationState::Phase::Pill) {
        updateSpringRevealHintVisibility(true);
    } else if (attemptsLeft > 0 && spring.panel && spring.revealOnHover) {
        // Gone with the controller, the wait ends without its completion.
        room.windows.scheduler().schedule(
            Clock::seconds(EdgeRevealPointer::pollInterval), this,
            [this, attemptsLeft, completion = std::move(completion)]() mutable {
                waitForSpringPillHandOff(attemptsLeft - 1, std::move(completion));
            });
        return;
    }
    if (completion)
        completion();
}
