#include "stacks/spring/dock/SpringDock.h"

#include "model/preferences/AppPreferences.h"
#include "model/stacks/SpringDockLayout.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/stacks/StackLimits.h"
#include "model/values/TimingCurves.h"
#include "platform/time/Scheduler.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/spring/BubbleSlide.h"
#include "stacks/spring/SpringColumnSlot.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDockPeers.h"
#include "store/NoteStore.h"
#include "widgets/ScheduledTween.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <algorithm>
#include <cmath>

// Docking a bubble into the Spring: where it goes among the members, how it arrives in an
// unfolded or a folded column, the delayed arrival of a freshly collapsed bubble, and a
// member's bubble made again put back in its place.

namespace {

constexpr double dockFadeSeconds = 0.16;
constexpr double foldIntoAnchorSeconds = 0.2;
// A docked bubble pulses once it has had time to reach its slot, with one more try.
constexpr double dockedPulseDelay = 0.3;
constexpr int dockedPulseRetries = 1;

std::optional<Point> bubbleWindowOrigin(const QWidget &window)
{
    if (const auto *bubble = qobject_cast<const StackBubblePanel *>(&window))
        return bubble->origin();
    if (const auto *fan = qobject_cast<const FanBubblePanel *>(&window))
        return fan->origin();
    return std::nullopt;
}

// Frames that round to the same half point need no move.
bool sameHalfPoint(Point a, Point b)
{
    const auto half = [](double value) {
        return std::round(value * 2);
    };
    return half(a.x) == half(b.x) && half(a.y) == half(b.y);
}

// A docking motion is one of the panel's motions into place: it stops the one running, and a
// later slide, fan-out or fold stops it in turn.
void runDockTween(SpringDock &controller, StackBubblePanel &panel, double seconds,
                  const QEasingCurve &easing, std::function<void(double)> onValue,
                  std::function<void()> onFinished = {})
{
    stopBubbleSlides(panel);
    auto *tween =
        new ScheduledTween(controller.room.windows.scheduler(), std::move(onValue), &panel);
    tween->setObjectName(QLatin1String(bubbleFoldMotionName));
    tween->start(0, 1, seconds, easing, [tween, onFinished = std::move(onFinished)] {
        tween->deleteLater();
        if (onFinished)
            onFinished();
    });
}

// Shown where it stands, fading in unless motion is reduced.
void fadeBubbleIn(SpringDock &controller, StackBubblePanel &panel)
{
    const bool reduceMotion = controller.room.flights.reduceMotion();
    panel.setAlpha(reduceMotion ? 1 : 0);
    panel.orderFront();
    if (!reduceMotion)
        runDockTween(controller, panel, dockFadeSeconds, easeOutCurve(),
                     [&panel](double alpha) { panel.setAlpha(alpha); });
}

// Put at `origin` at once, ordered out, with no motion left to carry it off again.
void hideBubbleAt(StackBubblePanel &panel, Point origin)
{
    stopBubbleSlides(panel);
    // Whole again only once ordered out, or a panel faded out of sight would show for a moment.
    panel.orderOut();
    panel.setOrigin(origin);
    panel.setAlpha(1);
}

// Into a folded Spring: the bubble waits ordered out behind the anchor, at once or after
// moving into it and fading away.
void tuckBubbleIntoAnchor(SpringDock &controller, StackBubblePanel &panel, bool animated)
{
    SpringController &spring = controller.room.registry.springState();
    FanBubblePanel *anchor = spring.panel;
    if (!animated) {
        hideBubbleAt(panel, anchor->origin());
        return;
    }
    const quint64 generation = spring.motionGeneration;
    const Point from = panel.origin();
    const Point to = anchor->origin();
    panel.setAlpha(1);
    panel.orderFront();
    const QPointer<SpringDock> owner(&controller);
    const QPointer<FanBubblePanel> heldAnchor(anchor);
    runDockTween(
        controller, panel, foldIntoAnchorSeconds, easeInCurve(),
        [&panel, from, to](double t) {
            panel.setOrigin({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            panel.setAlpha(1 - t);
        },
        [owner, heldAnchor, held = QPointer<StackBubblePanel>(&panel), generation] {
            if (!owner || !heldAnchor || !held)
                return;
            SpringController &spring = owner->room.registry.springState();
            if (spring.panel != heldAnchor || spring.motionGeneration != generation)
                return;
            if (spring.isCollapsed)
                held->orderOut();
            held->setAlpha(1);
        });
}

void pulseArrivalsSoon(SpringDock &controller)
{
    controller.scheduleArrivalPulse(dockedPulseRetries, dockedPulseDelay);
}

// Hidden while it waits behind a folded anchor or for the hover reveal.
bool springHidesColumn(const SpringController &spring)
{
    return spring.isCollapsed || (spring.revealOnHover && !spring.isRevealedByHover);
}

// An unfolded column's windows go to their slots; the arriving bubble is put at its slot
// at once, ordered out or fading in.
void placeArrivingBubble(SpringDock &controller, StackBubblePanel &arriving,
                         SpringDock::SpringDockPlacement placement)
{
    const SpringDockLayout layout = controller.room.registry.stackBubbles().springDockLayout(
        controller.springScreen(), {}, true);
    for (const SpringColumnSlot &slot : controller.springColumnSlots(layout)) {
        if (slot.recordHome)
            slot.recordHome(slot.origin);
        if (!slot.window)
            continue;
        if (slot.window == &arriving) {
            if (placement == SpringDock::SpringDockPlacement::hidden) {
                hideBubbleAt(arriving, slot.origin);
            } else {
                arriving.setOrigin(slot.origin);
                fadeBubbleIn(controller, arriving);
            }
            continue;
        }
        const std::optional<Point> at = bubbleWindowOrigin(*slot.window);
        if (!at || !sameHalfPoint(*at, slot.origin))
            controller.slideBubblePanel(*slot.window, slot.origin);
    }
}

// A bubble docked hidden into an unfolded Spring fades in at its slot after the collapse had
// its time; whatever moved the column meanwhile, or made the bubble anew, wins.
void scheduleDelayedArrival(SpringDock &controller, const SpringMemberRef &member, double delay)
{
    SpringController &spring = controller.room.registry.springState();
    const QPointer<SpringDock> owner(&controller);
    const QPointer<FanBubblePanel> anchor(spring.panel);
    const QPointer<StackBubblePanel> bubble(controller.springMemberBubblePanel(member));
    const quint64 generation = spring.motionGeneration;
    controller.room.windows.scheduler().schedule(
        Clock::seconds(std::max(delay, 0.0)), &controller,
        [owner, anchor, bubble, member, generation] {
            if (!owner || !anchor || !bubble)
                return;
            SpringController &spring = owner->room.registry.springState();
            if (spring.panel != anchor || spring.motionGeneration != generation ||
                !owner->isSpringMember(member) || owner->springMemberBubblePanel(member) != bubble)
                return;
            if (spring.isCollapsed) {
                owner->scheduleArrivalFlourish(0);
                return;
            }
            const SpringDockLayout layout = owner->room.registry.stackBubbles().springDockLayout(
                owner->springScreen(), {}, true);
            for (const SpringColumnSlot &slot : owner->springColumnSlots(layout)) {
                if (slot.window != bubble.data())
                    continue;
                if (slot.recordHome)
                    slot.recordHome(slot.origin);
                bubble->setOrigin(slot.origin);
                fadeBubbleIn(*owner, *bubble);
                pulseArrivalsSoon(*owner);
                return;
            }
        });
}

} // namespace

bool SpringDock::dockBubbleInSpring(const SpringMemberRef &member, qsizetype index, bool atEnd,
                                    SpringDockPlacement placement)
{
    SpringController &spring = room.registry.springState();
    if (!room.windows.store().preferences().springEnabled || !spring.exists())
        return false;
    const std::optional<SpringMemberRef> live = liveSpringRef(member);
    if (!live)
        return false;
    spring.setMembers(liveSpringMembers());
    QList<SpringMemberRef> members = spring.members();
    if (members.contains(*live))
        return false;
    if (members.size() >= springMemberLimit) {
        signalSpringFull();
        return false;
    }

    // The index counts among the docked members; pinned ones keep their places around it.
    QList<SpringMemberRef> docked;
    for (const SpringMemberRef &ref : std::as_const(members)) {
        if (!spring.pinnedMembers.contains(ref))
            docked.append(ref);
    }
    const qsizetype wanted = atEnd ? docked.size() : std::max<qsizetype>(index, 0);
    const qsizetype slotIndex = std::min(wanted, docked.size());
    qsizetype position = members.size();
    if (wanted < docked.size()) {
        const qsizetype before = members.indexOf(docked.at(wanted));
        if (before >= 0)
            position = before;
    }
    members.insert(position, *live);
    spring.setMembers(members);
    queueArrivalPulse(*live);

    if (spring.membersArranged) {
        const SpringDockLayout layout =
            room.registry.stackBubbles().springDockLayout(springScreen(), {}, true);
        setSpringMemberOrigin(*live,
                              layout.slotOrigin(int(slotIndex) + (spring.includesFan ? 1 : 0)));
    }

    StackBubblePanel *bubble = springMemberBubblePanel(*live);
    if (spring.isCollapsed) {
        if (bubble) {
            const bool atOnce = placement == SpringDockPlacement::fadeIn ||
                                room.flights.reduceMotion() ||
                                (spring.revealOnHover && !spring.isRevealedByHover);
            tuckBubbleIntoAnchor(*this, *bubble, !atOnce);
        }
    } else if (placement != SpringDockPlacement::relayout && bubble) {
        placeArrivingBubble(*this, *bubble, placement);
        spring.columnUserMoved = spring.membersArranged;
        applyDockedLook();
        if (placement == SpringDockPlacement::fadeIn)
            pulseArrivalsSoon(*this);
    } else {
        relayoutSpring();
        pulseArrivalsSoon(*this);
    }
    refreshSpringChrome();
    room.registry.scheduleStackPersistence();
    return true;
}

void SpringDock::dockCollapsedBubbleInSpring(const SpringMemberRef &member, double delay)
{
    room.registry.springReveal().endSpringSnooze();
    const SpringController &spring = room.registry.springState();
    if (!room.windows.store().preferences().springEnabled || !spring.exists())
        return;
    if (spring.tourPreparationActive || room.flights.reduceMotion()) {
        dockBubbleInSpring(member, 0, true, SpringDockPlacement::fadeIn);
        return;
    }
    if (spring.isCollapsed) {
        if (dockBubbleInSpring(member, 0, true, SpringDockPlacement::fadeIn))
            scheduleArrivalFlourish(delay);
        return;
    }
    if (dockBubbleInSpring(member, 0, true, SpringDockPlacement::hidden))
        scheduleDelayedArrival(*this, member, delay);
}

void SpringDock::scheduleArrivalFlourish(double delay)
{
    SpringController &spring = room.registry.springState();
    if (!spring.exists() || !spring.isCollapsed || spring.tourPreparationActive)
        return;
    const double now = room.registry.mediaTime();
    spring.arrivalFlourishNotBefore =
        std::max(spring.arrivalFlourishNotBefore, now + std::max(delay, 0.0));
    spring.arrivalFlourishWork.cancel();
    const quint64 generation = ++spring.arrivalFlourishGeneration;
    const QPointer<SpringDock> self(this);
    const QPointer<FanBubblePanel> anchor(spring.panel);
    spring.arrivalFlourishWork = room.windows.scheduler().schedule(
        Clock::seconds(std::max(spring.arrivalFlourishNotBefore - now, 0.0)), this,
        [self, anchor, generation] {
            if (!self || !anchor)
                return;
            SpringController &spring = self->room.registry.springState();
            if (spring.arrivalFlourishGeneration != generation || spring.panel != anchor)
                return;
            spring.arrivalFlourishWork = {};
            spring.arrivalFlourishNotBefore = 0;
            if (spring.isCollapsed)
                self->startCollapsedSpringFlourish();
            else
                pulseArrivalsSoon(*self);
        });
}

void SpringDock::redockSpringMemberBubble(const SpringMemberRef &member)
{
    StackBubblePanel *bubble = springMemberBubblePanel(member);
    if (!isSpringMember(member) || !bubble)
        return;
    if (room.registry.springReveal().isSpringSnoozed()) {
        room.registry.springReveal().hideSpringWindows();
        return;
    }
    SpringController &spring = room.registry.springState();
    if (spring.pinnedMembers.contains(member)) {
        showPinnedSpringMember(member);
        return;
    }
    if (springHidesColumn(spring)) {
        hideBubbleAt(*bubble, spring.panel->origin());
    } else {
        relayoutSpring();
    }
    refreshSpringChrome();
}
