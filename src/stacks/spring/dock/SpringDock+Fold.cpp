#include "stacks/spring/dock/SpringDock.h"

#include "model/stacks/SpringDockLayout.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/values/Logging.h"
#include "model/values/ScreenLayout.h"
#include "model/values/TimingCurves.h"
#include "platform/time/Scheduler.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/spring/BubbleSlide.h"
#include "stacks/spring/SpringColumnPanel.h"
#include "stacks/spring/SpringColumnSlot.h"
#include "stacks/spring/SpringColumnTiming.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDockPeers.h"
#include "store/NoteStore.h"
#include "widgets/ScheduledTween.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/bubbles/StackBubbleView.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <algorithm>

// Unfolding fans the column out of the anchor one bubble after another with a slight
// overshoot; folding pulls it back in, last bubble first, fading as it goes. Every step that
// waits compares the motion generation it captured, so a fold started while a fan-out runs
// stops the rest of the fan-out, and the reverse.

namespace {

constexpr double staggerSeconds = 0.04;
constexpr double foldFadeSeconds = 0.15;
// After the fan-out, how long until a missing fan bubble is worth a log line.
constexpr double fanCheckSeconds = 0.5;
constexpr double visibleFanAlpha = 0.5;

// How long the column of `windows` takes when each one's own motion lasts `eachSeconds`.
double columnMotionSeconds(qsizetype windows, double eachSeconds, bool reduceMotion)
{
    return reduceMotion ? 0 : springColumnMotionSeconds(windows, eachSeconds);
}

Point lerp(Point from, Point to, double t)
{
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

// A newer fan-out or fold of the window takes over from the one still running.
ScheduledTween *foldTween(Scheduler &scheduler, QWidget &window,
                          std::function<void(double)> onValue)
{
    auto *tween = new ScheduledTween(scheduler, std::move(onValue), &window);
    tween->setObjectName(QLatin1String(bubbleFoldMotionName));
    return tween;
}

void finishTween(ScheduledTween *tween)
{
    tween->deleteLater();
}

// Whether a delayed step still belongs to the motion that scheduled it: the same controller,
// anchor and motion generation.
struct MotionGuard
{
    QPointer<SpringDock> controller;
    QPointer<FanBubblePanel> anchor;
    quint64 generation = 0;

    bool isCurrent() const
    {
        if (!controller || !anchor)
            return false;
        const SpringController &spring = controller->room.registry.springState();
        return spring.panel == anchor && spring.motionGeneration == generation;
    }
    bool isCollapsed() const { return controller->room.registry.springState().isCollapsed; }
};

// Out of the anchor to `target` with a slight overshoot, fading in.
template<typename Panel> void fanOut(Scheduler &scheduler, Panel &panel, Point target)
{
    const Point from = panel.origin();
    const double fromAlpha = panel.alpha();
    ScheduledTween *tween =
        foldTween(scheduler, panel, [&panel, from, target, fromAlpha](double t) {
            panel.setOrigin(t >= 1 ? target : lerp(from, target, t));
            panel.setAlpha(std::clamp(fromAlpha + (1 - fromAlpha) * t, 0.0, 1.0));
        });
    tween->start(0, 1, springFanOutSeconds, cubicBezierCurve(0.2, 1.25, 0.35, 1.0),
                 [tween] { finishTween(tween); });
}

// Into `target`, fading out on the way; there a Spring still folded orders it out, and either
// way it is opaque again, ready for the next fan-out.
template<typename Panel>
void foldInto(Scheduler &scheduler, Panel &panel, Point target, const MotionGuard &guard)
{
    const double fromAlpha = panel.alpha();
    ScheduledTween *fade = foldTween(
        scheduler, panel, [&panel, fromAlpha](double t) { panel.setAlpha(fromAlpha * (1 - t)); });
    fade->start(0, 1, foldFadeSeconds, easeInCurve(), [fade] { finishTween(fade); });
    const Point from = panel.origin();
    ScheduledTween *move = foldTween(scheduler, panel, [&panel, from, target](double t) {
        panel.setOrigin(t >= 1 ? target : lerp(from, target, t));
    });
    move->start(0, 1, springFoldMoveSeconds, easeInCurve(), [&panel, guard, move] {
        finishTween(move);
        if (!guard.isCurrent())
            return;
        if (guard.isCollapsed())
            panel.orderOut();
        panel.setAlpha(1);
    });
}

// A Spring opened while "Always Show Bubble" wants the fan bubble on screen, yet the bubble
// is missing or faint: worth a line for whoever hunts the lost fan bubble.
void scheduleOpenedSpringFanCheck(SpringDock &stacks, double delay)
{
    stacks.room.windows.scheduler().schedule(Clock::seconds(delay), &stacks, [&stacks] {
        const SpringController &spring = stacks.room.registry.springState();
        if (!spring.exists() || spring.isCollapsed ||
            !stacks.room.windows.store().preferences().alwaysShowFanBubble)
            return;
        const FanBubblePanel *fan = stacks.room.windows.fanBubbleWindows().fanBubblePanel();
        const bool visible = fan && fan->isVisible();
        const double alpha = fan ? fan->alpha() : 0;
        if (visible && alpha > visibleFanAlpha)
            return;
        qCInfo(lcWindows).noquote()
            << QStringLiteral("Spring opened without its Fan: includesFan=%1 panel=%2 "
                              "visible=%3 alpha=%4 held=%5")
                   .arg(int(spring.includesFan))
                   .arg(int(fan != nullptr))
                   .arg(int(visible))
                   .arg(alpha)
                   .arg(int(stacks.room.windows.fanBubbleWindows().fanBubbleHeldByCollapse()));
    });
}

} // namespace

void SpringDock::toggleSpringCollapsed()
{
    if (!isSpringShown())
        return;
    settleSpringForInteraction();
    if (room.registry.springState().isCollapsed) {
        expandSpring();
        room.registry.announceForAccessibility(tr("Spring expanded"), std::nullopt);
    } else {
        collapseSpring();
        room.registry.announceForAccessibility(tr("Spring collapsed"), std::nullopt);
    }
}

void SpringDock::expandSpring()
{
    if (room.registry.springReveal().isSpringSnoozed() || !isSpringShown())
        return;
    SpringController &spring = room.registry.springState();
    if (!spring.exists() || !spring.isCollapsed)
        return;
    const quint64 generation = ++spring.motionGeneration;
    // A Spring behind its pill shows at its edge corner first.
    if (spring.revealOnHover && !spring.isRevealedByHover)
        room.registry.springReveal().setSpringRevealedByHover(true);
    ++spring.revealHideGeneration;
    spring.revealHidePending = false;
    spring.isCollapsed = false;
    room.registry.springReveal().startSpringAutoHideTimer();
    spring.columnUserMoved = spring.membersArranged;

    const QPointer<FanBubblePanel> anchor = spring.panel;
    FanBubbleView &anchorView = anchor->bubbleView();
    if (anchorView.idleRest())
        anchorView.setIdleRest(false);
    anchorView.setCaret(true, true);
    anchor->setAlpha(1);

    const QList<SpringColumnSlot> slots =
        springColumnSlots(room.registry.stackBubbles().springDockLayout(springScreen(), {}, true));
    const bool reduceMotion = room.flights.reduceMotion();
    const double seconds = columnMotionSeconds(slots.size(), springFanOutSeconds, reduceMotion);
    room.bubbles.bubbleHoverSuppressedUntil = room.registry.mediaTime() + seconds;
    scheduleArrivalPulse(1, seconds);

    // Bubbles moved out from under the pointer forget their hover, press and drop highlight.
    if (FanBubblePanel *fan = room.windows.fanBubbleWindows().fanBubblePanel())
        fan->bubbleView().resetHoverState();
    for (const SpringMemberRef &member : liveSpringMembers()) {
        if (StackBubblePanel *panel = springMemberBubblePanel(member)) {
            StackBubbleView &view = panel->bubbleView();
            view.setHovered(false);
            view.setDropHighlighted(false);
            view.refreshFromModel();
        }
    }

    const Point anchorOrigin = anchor->origin();
    Scheduler &scheduler = room.windows.scheduler();
    const MotionGuard guard{this, anchor, generation};
    for (qsizetype i = 0; i < slots.size(); ++i) {
        const SpringColumnSlot &slot = slots.at(i);
        if (!slot.window)
            continue;
        if (slot.recordHome)
            slot.recordHome(slot.origin);
        QWidget &window = *slot.window;
        stopBubbleSlides(window);
        const Point target = slot.origin;
        withBubblePanel(window, [&](auto &panel) {
            panel.setOrigin(reduceMotion ? target : anchorOrigin);
            panel.setAlpha(reduceMotion ? 1 : 0);
            panel.orderFront();
        });
        if (reduceMotion)
            continue;
        scheduler.schedule(Clock::seconds(double(i) * staggerSeconds), &window,
                           [held = slot.window, guard, target, &scheduler] {
                               if (!held || !guard.isCurrent() || guard.isCollapsed())
                                   return;
                               stopBubbleSlides(*held);
                               withBubblePanel(
                                   *held, [&](auto &panel) { fanOut(scheduler, panel, target); });
                           });
    }

    refreshSpringChrome();
    room.registry.scheduleStackPersistence();
    applyDockedLook();
    scheduleOpenedSpringFanCheck(*this, seconds + fanCheckSeconds);
}

void SpringDock::collapseSpring()
{
    if (!isSpringShown())
        return;
    SpringController &spring = room.registry.springState();
    if (!spring.exists() || spring.isCollapsed)
        return;
    const quint64 generation = ++spring.motionGeneration;
    const qsizetype columnWindows = springColumnPanels().size();
    room.registry.springReveal().stopSpringDragTimers();
    room.registry.springReveal().cancelSpringDragSettle();
    spring.isCollapsed = true;
    spring.autoHideCheck.cancel();
    // Revealed by hover, the anchor keeps its caret until its pill takes the edge back.
    const bool revealedByHover = spring.revealOnHover && spring.isRevealedByHover;
    if (!revealedByHover)
        spring.panel->bubbleView().setCaret(false, true);
    applyDockedLook();
    foldSpringColumn(generation, false, spring.panel->origin());
    refreshSpringChrome();
    room.registry.scheduleStackPersistence();
    room.registry.springReveal().scheduleSpringIdleDim();
    // Revealed by hover, the edge goes back to its pill once the fold has landed.
    if (revealedByHover)
        room.registry.springReveal().setSpringRevealedByHover(
            false,
            columnMotionSeconds(columnWindows, springFoldMoveSeconds, room.flights.reduceMotion()));
}

void SpringDock::foldSpringColumn(quint64 generation, bool bumpGeneration, Point target)
{
    SpringController &spring = room.registry.springState();
    if (bumpGeneration)
        generation = ++spring.motionGeneration;
    const QList<SpringColumnPanel> column = springColumnPanels();
    if (room.flights.reduceMotion()) {
        // Whole again too: a fan-out just begun left its windows transparent.
        for (const SpringColumnPanel &panel : column)
            panel.park(target);
        return;
    }
    Scheduler &scheduler = room.windows.scheduler();
    const MotionGuard guard{this, spring.panel, generation};
    // The last window goes first.
    for (qsizetype k = 0; k < column.size(); ++k) {
        QWidget &window = column.at(column.size() - 1 - k).window();
        scheduler.schedule(Clock::seconds(double(k) * staggerSeconds), &window,
                           [held = QPointer<QWidget>(&window), guard, target, &scheduler] {
                               if (!held || !guard.isCurrent() || !guard.isCollapsed())
                                   return;
                               stopBubbleSlides(*held);
                               withBubblePanel(*held, [&](auto &panel) {
                                   foldInto(scheduler, panel, target, guard);
                               });
                           });
    }
}

void SpringDock::refreshSpringMembership()
{
    if (SpringController *spring = room.registry.springStateIfMade(); spring && spring->exists()) {
        interruptSpringMotion(true);
        keepLiveSpringMembers(*spring);
        return;
    }
    // Without a Spring the bubble change that asked for the refresh is still saved.
    room.registry.scheduleStackPersistence();
}

void SpringDock::keepLiveSpringMembers(SpringController &spring)
{
    spring.setMembers(liveSpringMembers());
    if (spring.members().isEmpty()) {
        dissolveSpring(true);
        return;
    }
    refreshSpringChrome();
    if (!spring.isCollapsed)
        relayoutSpring();
    room.registry.scheduleStackPersistence();
}
