#include "stacks/spring/behaviour/SpringReveal.h"

#include "model/stacks/SpringMemberRef.h"
#include "model/values/Date.h"
#include "platform/time/Clock.h"
#include "platform/time/ClockChangeMonitor.h"
#include "platform/time/Scheduler.h"
#include "platform/time/SystemSleepMonitor.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/spring/SpringColumnPanel.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/SpringSnoozeOptions.h"
#include "stacks/spring/dock/SpringDock.h"
#include "stacks/spring/tour/SpringTour.h"
#include "store/FinishAlarm.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <utility>

// "Hide Spring" takes every Spring window off screen until a wall-clock date kept in the stacks
// file, so the hiding outlasts a relaunch. The alarm behind it also looks again after sleep and
// after the clock is set; a look that comes early arms again for the same date.

namespace {

// No snooze lasts longer than its longest choice: a date further ahead (a hand-edited or synced
// file, a clock set back) would hide the Spring for days.
constexpr double longestSnoozeSeconds = springSnoozeSeconds.back();
// An alarm armed for the end may come a rounding of its wait short of it.
constexpr double roundingSeconds = 0.001;

// The date pulled back to at most the longest snooze from now; true when it moved.
bool clampSnoozeEnd(Date &until, Date now)
{
    const Date latest = now.addingSeconds(longestSnoozeSeconds);
    if (until.secondsSince(latest) <= 0)
        return false;
    until = latest;
    return true;
}

} // namespace

void SpringReveal::snoozeSpring(int option)
{
    if (option < 0 || option >= int(springSnoozeSeconds.size()) ||
        !room.registry.springDock().isSpringShown())
        return;
    SpringController &spring = room.registry.springState();
    spring.snoozedUntil =
        room.windows.scheduler().clock().now().addingSeconds(springSnoozeSeconds.at(option));
    hideSpringWindows();
    armSpringSnoozeTimer();
    room.registry.scheduleStackPersistence();
}

bool SpringReveal::isSpringSnoozed() const
{
    const SpringController *spring = room.registry.springStateIfMade();
    return spring && spring->snoozedUntil.has_value();
}

void SpringReveal::endSpringSnooze()
{
    if (!isSpringSnoozed())
        return;
    room.registry.springState().snoozedUntil.reset();
    armSpringSnoozeTimer();
    showSpringAfterSnooze();
    room.registry.scheduleStackPersistence();
}

bool SpringReveal::restoreSpringSnooze(const std::optional<Date> &until)
{
    const Date now = room.windows.scheduler().clock().now();
    if (!until || until->secondsSince(now) <= 0)
        return false;
    SpringController &spring = room.registry.springState();
    Date end = *until;
    clampSnoozeEnd(end, now);
    spring.snoozedUntil = end;
    hideSpringWindows();
    armSpringSnoozeTimer();
    return true;
}

void SpringReveal::hideSpringWindows()
{
    SpringController *spring = room.registry.springStateIfMade();
    if (!spring || !spring->panel)
        return;
    ++spring->revealHideGeneration;
    spring->revealHidePending = false;
    room.registry.springDock().cancelArrivalFlourish();
    spring->autoHideCheck.cancel();
    stopSpringDragTimers();
    room.registry.springDock().cancelCleanUpFold();
    cancelSpringDragSettle();
    ++spring->idleDimGeneration;
    ++spring->flourishGeneration;
    spring->flourishActive = false;
    spring->arrivalPulseWork.cancel();
    ++spring->arrivalPulseGeneration;
    spring->arrivalPulseRefs.clear();
    ++spring->motionGeneration;
    stopSpringRevealMonitoring();
    removeSpringRevealHintPanels();

    spring->revealPresentation.phase = SpringRevealPresentationState::Phase::Inactive;
    ++spring->revealPresentation.generation;
    spring->revealIntentGate = {};
    spring->revealHidePending = false;
    spring->revealSuppressReopen = false;
    spring->isRevealedByHover = false;
    spring->isCollapsed = true;

    FanBubblePanel &anchor = *spring->panel;
    anchor.bubbleView().setCaret(false, false);
    anchor.bubbleView().resetHoverState();
    room.registry.springDock().applyDockedLook();

    // Left opaque and taking clicks: whatever shows them again only places and orders them.
    const Point origin = anchor.origin();
    for (const SpringColumnPanel &panel : room.registry.springDock().springColumnPanels())
        panel.park(origin);
    for (const SpringMemberRef &pinned : std::as_const(spring->pinnedMembers)) {
        if (StackBubblePanel *panel = room.registry.springDock().springMemberBubblePanel(pinned))
            panel->orderOut();
    }
    anchor.setAlpha(1);
    anchor.setIgnoresMouseEvents(false);
    anchor.orderOut();
    // Mirrors go with the Spring they stand for.
    for (const QPointer<FanBubblePanel> &mirror : std::exchange(spring->mirrorPanels, {})) {
        if (!mirror)
            continue;
        mirror->orderOut();
        mirror->deleteLater();
    }
}

void SpringReveal::armSpringSnoozeTimer()
{
    SpringController &spring = room.registry.springState();
    if (!spring.snoozedUntil) {
        if (spring.snoozeTimer)
            spring.snoozeTimer->stop();
        spring.snoozeTimerFollowsTime = false;
        return;
    }
    if (!spring.snoozeTimer)
        spring.snoozeTimer = std::make_unique<FinishAlarm>(
            room.windows.store(), room.windows.scheduler(), [this] { springSnoozeTimerFired(); });
    // Sleep and a clock that was set call for a fresh look only while a snooze is on.
    if (!spring.snoozeTimerFollowsTime) {
        spring.snoozeTimer->start(spring.snoozeSleepMonitor, spring.snoozeClockChanges);
        spring.snoozeTimerFollowsTime = true;
    }
    spring.snoozeTimer->arm(spring.snoozedUntil);
}

void SpringReveal::springSnoozeTimerFired()
{
    SpringController *spring = room.registry.springStateIfMade();
    if (!spring || !spring->snoozedUntil)
        return;
    const Date now = room.windows.scheduler().clock().now();
    if (spring->snoozedUntil->secondsSince(now) > roundingSeconds) {
        if (clampSnoozeEnd(*spring->snoozedUntil, now))
            room.registry.scheduleStackPersistence();
        armSpringSnoozeTimer();
        return;
    }
    spring->snoozedUntil.reset();
    armSpringSnoozeTimer();
    showSpringAfterSnooze();
    room.registry.scheduleStackPersistence();
}

void SpringReveal::showSpringAfterSnooze()
{
    if (!room.registry.springDock().isSpringShown())
        return;
    SpringController &spring = room.registry.springState();
    FanBubblePanel &anchor = *spring.panel;
    spring.isCollapsed = true;
    anchor.bubbleView().setCaret(false, false);
    if (spring.revealOnHover) {
        room.registry.springTour().tuckSpringIntoRevealPill();
    } else {
        anchor.setAlpha(1);
        anchor.setIgnoresMouseEvents(false);
        anchor.orderFront();
        room.registry.springDock().refreshSpringChrome();
        scheduleSpringIdleDim();
    }
    for (const SpringMemberRef &pinned : QList(spring.pinnedMembers))
        room.registry.springDock().showPinnedSpringMember(pinned);
}

void SpringReveal::followSpringSnoozeTimeSources(SystemSleepMonitor *sleep,
                                                 ClockChangeMonitor *clockChanges)
{
    SpringController &spring = room.registry.springState();
    spring.snoozeSleepMonitor = sleep;
    spring.snoozeClockChanges = clockChanges;
    // A snooze already on follows the new sources from now on.
    spring.snoozeTimerFollowsTime = false;
    armSpringSnoozeTimer();
}
