/*
 * Runs two timed effects for newly docked bubbles, both kept in the shared SpringController.
 * Pulses wait as refs in a queue that a scheduled callback drains, putting back the bubbles that
 * are not on screen yet. The flourish unfolds a folded Spring, waits, and folds it again unless
 * the pointer is over it. Each delayed callback compares the generation it captured with the
 * current one, so a newer call makes an older callback do nothing.
 */
#include "stacks/spring/dock/SpringDock.h"

#include "model/stacks/SpringDockLayout.h"
#include "model/stacks/SpringMemberRef.h"
#include "platform/time/Scheduler.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/spring/SpringColumnPanel.h"
#include "stacks/spring/SpringColumnSlot.h"
#include "stacks/spring/SpringColumnTiming.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDockPeers.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/bubbles/StackBubbleView.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <algorithm>

// Bubbles arriving in the Spring are greeted: each newly docked one pulses once it shows in the
// unfolded column, and a folded Spring opens for a moment to show its arrivals, then folds back
// unless the pointer stays over it.

namespace {

// A bubble still ordered out is tried again this much later.
constexpr double pulseRetrySeconds = 0.12;
// Counted from the end of the fan-out, not from its start.
constexpr double flourishOpenSeconds = 1.25;
// Points around each bubble that still count as over the Spring.
constexpr double pointerOverMargin = 10;

} // namespace

// Queues only; scheduleArrivalPulse starts the timer. The ref must already be a member, so dock
// the bubble first. The live ref is what gets stored, which keeps one bubble from being queued
// twice.
void SpringDock::queueArrivalPulse(const SpringMemberRef &member)
{
    SpringController &spring = room.registry.springState();
    if (spring.tourPreparationActive || room.flights.reduceMotion())
        return;
    const std::optional<SpringMemberRef> live = liveSpringRef(member);
    if (live && spring.members().contains(*live) && !spring.arrivalPulseRefs.contains(*live))
        spring.arrivalPulseRefs.append(*live);
}

void SpringDock::scheduleArrivalPulse(int retries, double delay)
{
    SpringController &spring = room.registry.springState();
    if (spring.arrivalPulseRefs.isEmpty() || !spring.exists())
        return;
    // One timer serves the whole queue, so a new call replaces the pending one and its delay. The
    // generation also stops a callback that the cancel did not reach.
    spring.arrivalPulseWork.cancel();
    const quint64 generation = ++spring.arrivalPulseGeneration;
    const QPointer<SpringDock> self(this);
    const QPointer<FanBubblePanel> anchor(spring.panel);
    spring.arrivalPulseWork = room.windows.scheduler().schedule(
        Clock::seconds(std::max(delay, 0.0)), this, [self, anchor, generation, retries] {
            if (!self)
                return;
            SpringController &spring = self->room.registry.springState();
            if (spring.arrivalPulseGeneration != generation)
                return;
            spring.arrivalPulseWork = {};
            // A folded Spring keeps its arrivals queued until it unfolds.
            if (!anchor || anchor != spring.panel || spring.isCollapsed)
                return;
            // The queue is emptied before the loop, so a member that has left the Spring or has no
            // panel is dropped for good.
            const QList<SpringMemberRef> queued = std::exchange(spring.arrivalPulseRefs, {});
            QList<SpringMemberRef> retry;
            for (const SpringMemberRef &member : queued) {
                const std::optional<SpringMemberRef> live = self->liveSpringRef(member);
                if (!live || !spring.members().contains(*live))
                    continue;
                StackBubblePanel *panel = self->springMemberBubblePanel(*live);
                if (!panel)
                    continue;
                // With retries at 2, a bubble that stays hidden is looked at after the first delay
                // and twice more, 0.12 seconds apart. At 0 it is dropped without a pulse.
                if (panel->isVisible())
                    panel->bubbleView().pulseToRestingAlpha();
                else if (retries > 0)
                    retry.append(*live);
            }
            if (retry.isEmpty())
                return;
            // The refs go back before the next call, because scheduleArrivalPulse returns at once
            // on an empty queue.
            for (const SpringMemberRef &member : std::as_const(retry)) {
                if (!spring.arrivalPulseRefs.contains(member))
                    spring.arrivalPulseRefs.append(member);
            }
            self->scheduleArrivalPulse(retries - 1, pulseRetrySeconds);
        });
}

// Drops a flourish that is still waiting to start. A running one goes by flourishGeneration, which
// is not touched here, so it carries on to its fold-back.
void SpringDock::cancelArrivalFlourish()
{
    SpringController &spring = room.registry.springState();
    ++spring.arrivalFlourishGeneration;
    spring.arrivalFlourishWork.cancel();
    spring.arrivalFlourishWork = {};
    spring.arrivalFlourishNotBefore = 0;
}

void SpringDock::startCollapsedSpringFlourish()
{
    SpringController &spring = room.registry.springState();
    if (!spring.exists() || !spring.isCollapsed || spring.tourPreparationActive)
        return;
    cancelArrivalFlourish();
    // A running flourish's fold-back goes stale.
    if (spring.flourishActive)
        ++spring.flourishGeneration;
    spring.flourishActive = true;
    const quint64 generation = ++spring.flourishGeneration;
    // A Spring hidden until hover has to be revealed first, or its column would unfold out of
    // sight.
    if (spring.revealOnHover && !spring.isRevealedByHover)
        room.registry.springReveal().setSpringRevealedByHover(true);
    expandSpring();

    // The layout is needed only for its number of slots, which sets how long the fan-out runs. If
    // that took 0.4 seconds, the check below would come 1.65 seconds after the start.
    const SpringDockLayout layout =
        room.registry.stackBubbles().springDockLayout(springScreen(), {}, true);
    const double open =
        springColumnMotionSeconds(springColumnSlots(layout).size(), springFanOutSeconds) +
        flourishOpenSeconds;
    const QPointer<SpringDock> self(this);
    const QPointer<FanBubblePanel> anchor(spring.panel);
    // No handle is kept for this timer, so it cannot be cancelled; only a changed anchor or a
    // newer generation makes it stale.
    room.windows.scheduler().schedule(Clock::seconds(open), this, [self, anchor, generation] {
        if (!self)
            return;
        SpringController &spring = self->room.registry.springState();
        if (anchor != spring.panel || spring.flourishGeneration != generation)
            return;
        // The pointer is checked once. If it is over the Spring, the flourish ends here and the
        // column stays open, with no later fold-back from this timer.
        if (self->isPointerOverSpring()) {
            spring.flourishActive = false;
            return;
        }
        // The Spring may have been folded by other means during the wait.
        if (spring.exists() && !spring.isCollapsed)
            self->collapseSpring();
        // The flourish counts as active until the fold has finished moving, which is at once under
        // reduced motion.
        const double fold = self->room.flights.reduceMotion()
                                ? 0
                                : springColumnMotionSeconds(self->springColumnPanels().size(),
                                                            springFoldMoveSeconds);
        self->room.windows.scheduler().schedule(
            Clock::seconds(fold), self.data(), [self, anchor, generation] {
                // A flourish begun during the fold has raised the generation, and its flag must
                // stay set.
                SpringController &spring = self->room.registry.springState();
                if (anchor == spring.panel && spring.flourishGeneration == generation)
                    spring.flourishActive = false;
            });
    });
}

bool SpringDock::isPointerOverSpring() const
{
    const SpringController *spring = room.registry.springStateIfMade();
    if (!spring)
        return false;
    // Only visible panels count, so a folded Spring is usually just its anchor. With nothing
    // visible the answer is false.
    QList<Rect> frames;
    if (spring->panel && spring->panel->isVisible())
        frames.append(spring->panel->frame());
    for (const SpringDockedPanel &docked : dockedMemberPanels()) {
        if (docked.panel->isVisible())
            frames.append(SpringColumnPanel(docked).frame());
    }
    if (const FanBubblePanel *fan = room.windows.fanBubbleWindows().fanBubblePanel();
        fan && fan->isVisible() && spring->includesFan)
        frames.append(fan->frame());
    const Point pointer = room.windows.pointerLocation();
    // A negative inset grows the frame. One spanning x 100 to 150 answers from 90 to 160, which
    // also bridges small gaps between neighbouring bubbles.
    return std::ranges::any_of(frames, [pointer](const Rect &frame) {
        return frame.insetBy(-pointerOverMargin, -pointerOverMargin).contains(pointer);
    });
}
