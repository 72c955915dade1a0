/*
 * Shows the Spring's anchor, hides it behind its pills, and turns the hover mode on and off.
 * Showing takes effect at once; hiding fades the anchor and then goes through handOffToPill, which
 * brings the pills back. A folded Spring gets its hide scheduled first, so that the column can
 * finish folding. All of it works on the one SpringController of the registry, where
 * revealHideGeneration voids a scheduled hide and the presentation's generation voids a fade or
 * hand-off. When the anchor is placed, the order is anchor, spots, phase, pills, as each step
 * reads what the one before it wrote.
 */
#include "stacks/spring/behaviour/SpringReveal.h"

#include "model/bubbles/RevealSpotGeometry.h"
#include "model/fan/FanRevealSpots.h"
#include "model/preferences/AppPreferences.h"
#include "model/stacks/BubbleGeometry.h"
#include "model/stacks/EdgeRevealPointer.h"
#include "model/stacks/StackValues.h"
#include "model/values/ScreenLayout.h"
#include "model/values/TimingCurves.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/spring/SpringAnchorPanels.h"
#include "stacks/spring/SpringColumnPanel.h"
#include "stacks/spring/SpringColumnTiming.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "stacks/spring/tour/SpringTour.h"
#include "store/NoteStore.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtCore/QVariantAnimation>
#include <algorithm>
#include <cmath>

// The hover reveal: the Spring waits unseen at its edge corner behind its pills, shows when the
// pointer reaches a pill and fades back behind it once folded. The edge belongs to one
// presentation at a time; every change of it raises the presentation's generation, and a step
// still on its way does nothing once that moved on.

namespace {

using Phase = SpringRevealPresentationState::Phase;

constexpr int anchorFadeMilliseconds = 260;
// A placement this close to where the anchor stands keeps the hand-made arrangement.
constexpr double placementTolerance = 1;
// A hand-off this close to its end finishes now.
constexpr double handOffSlackSeconds = 0.001;

// The generation rises even when the phase stays the same, so showing a Spring that is already
// shown still voids older steps. A caller that wants to guard its own steps must read the number
// after this call.
void enterPhase(SpringController &spring, Phase phase)
{
    spring.revealPresentation.phase = phase;
    ++spring.revealPresentation.generation;
}

// This is the stored wish, kept apart from spring.revealOnHover, which says whether the mode is
// running now.
bool springShowsOnMouseover(const SpringReveal &stacks)
{
    return stacks.room.windows.store().preferences().springShowOnMouseover;
}

// Turning the mode off clears isRevealedByHover as well, so that flag alone would read as hidden.
// Testing the mode too lets a fade that ends afterwards put the anchor back to opaque.
bool revealStillHidden(const SpringController &spring)
{
    return spring.revealOnHover && !spring.isRevealedByHover;
}

// The end of a hide: once the rest of its delay has passed, the pill takes the edge, unless the
// Spring was shown again, the mode went off or a newer presentation took over.
void handOffToPill(SpringReveal &stacks, const QPointer<FanBubblePanel> &anchor, quint64 generation,
                   double remaining)
{
    SpringController &spring = stacks.room.registry.springState();
    if (!anchor || spring.panel != anchor || !revealStillHidden(spring))
        return;
    // Waits at most once, since the scheduled call passes 0: a rest of 0.2 comes back as 0 and
    // goes on, while a rest of 0.0005 is within the slack and goes on now.
    if (remaining > handOffSlackSeconds) {
        stacks.room.windows.scheduler().schedule(
            Clock::seconds(remaining), anchor.data(),
            [self = QPointer<SpringReveal>(&stacks), anchor, generation] {
                if (self)
                    handOffToPill(*self, anchor, generation, 0);
            });
        return;
    }
    // Checked only after the wait, because a show or another hide may have come in meanwhile and
    // raised the generation.
    if (spring.revealPresentation.phase != Phase::HandingOffToPill ||
        spring.revealPresentation.generation != generation)
        return;
    // The final step of a hand-off keeps the generation it checked.
    spring.revealPresentation.phase = Phase::Pill;
    // Has to follow the change of phase, which the pill rule reads to decide what shows.
    stacks.updateSpringRevealHintVisibility(true);
}

} // namespace

// Showing ignores the delay and sets the alpha without a fade. For a hide, the delay runs from the
// start of the hide and not from the end of its fade, so the two overlap. Without an anchor panel
// nothing changes, not even the flags.
void SpringReveal::setSpringRevealedByHover(bool show, double delay)
{
    SpringController &spring = room.registry.springState();
    if (!spring.panel)
        return;
    FanBubblePanel &anchor = *spring.panel;
    if (show) {
        // Voids a hide that is still scheduled: its callback compares this number and gives up.
        ++spring.revealHideGeneration;
        spring.revealHidePending = false;
        spring.isRevealedByHover = true;
        // Raised before the alpha is set below, so that frames of a fade-out still running cannot
        // pull the anchor back towards 0.
        enterPhase(spring, Phase::Spring);
        spring.revealIntentGate.reset();
        // Only a folded Spring is brought to the corner. The column panels go along, so that an
        // unfold starts from the anchor; an expanded Spring keeps its layout.
        if (spring.isCollapsed) {
            anchor.setOrigin(spring.revealCornerOrigin);
            for (const SpringColumnPanel &panel : room.registry.springDock().springColumnPanels())
                panel.setOrigin(spring.revealCornerOrigin);
        }
        anchor.setIgnoresMouseEvents(false);
        // The pill rule reads the revealed flag and the phase, so both must already be set.
        updateSpringRevealHintVisibility(false);
        anchor.setAlpha(1);
        anchor.bubbleView().setCaret(true, false);
        anchor.orderFront();
        return;
    }

    spring.isRevealedByHover = false;
    enterPhase(spring, Phase::HandingOffToPill);
    const quint64 generation = spring.revealPresentation.generation;
    const double startedAt = room.registry.mediaTime();
    spring.revealIntentGate.reset();
    anchor.bubbleView().resetHoverState();
    // The faded anchor is not ordered out, so without this it would go on catching clicks while
    // unseen.
    anchor.setIgnoresMouseEvents(true);
    // With the pointer still in a trigger, the Spring would reopen straight after hiding. The flag
    // makes the tick wait until the pointer has left.
    if (EdgeRevealPointer::triggeredSpot(spring.revealSpots, room.windows.pointerLocation()))
        spring.revealSuppressReopen = true;

    const QPointer<FanBubblePanel> held(&anchor);
    // What is left of the delay once the fade is over; a clock that went back waits it all.
    const auto afterFade = [self = QPointer<SpringReveal>(this), held, generation, startedAt,
                            delay] {
        if (!self)
            return;
        const double now = self->room.registry.mediaTime();
        // With a delay of 0.5 and a fade that took 0.3, 0.2 is left; a fade that took 0.6 leaves 0
        // and not a negative wait.
        const double remaining =
            std::max(now >= startedAt ? delay - (now - startedAt) : delay, 0.0);
        handOffToPill(*self, held, generation, remaining);
    };
    // Only the fade is skipped; afterFade still waits out the delay that was asked for.
    if (room.flights.reduceMotion()) {
        anchor.setAlpha(0);
        afterFade();
        return;
    }
    auto *fade = new QVariantAnimation(&anchor);
    // A hide that interrupts another starts from the alpha reached so far, which avoids a flash
    // back to opaque.
    fade->setStartValue(anchor.alpha());
    fade->setEndValue(0.0);
    fade->setDuration(anchorFadeMilliseconds);
    fade->setEasingCurve(easeInEaseOutCurve());
    // A later show or hide owns the alpha from then on.
    connect(fade, &QVariantAnimation::valueChanged, &anchor,
            [self = QPointer<SpringReveal>(this), held, generation](const QVariant &alpha) {
                if (self && held && self->room.registry.springState().panel == held &&
                    self->room.registry.springState().revealPresentation.generation == generation)
                    held->setAlpha(alpha.toDouble());
            });
    // Shown again meanwhile, the anchor ends opaque. Hidden again since, the newer hide owns
    // the alpha: landing at 0 would cut its fade short.
    connect(fade, &QVariantAnimation::finished, &anchor,
            [self = QPointer<SpringReveal>(this), held, generation, afterFade] {
                if (!self || !held || self->room.registry.springState().panel != held)
                    return;
                const SpringController &spring = self->room.registry.springState();
                if (!revealStillHidden(spring))
                    held->setAlpha(1);
                else if (spring.revealPresentation.generation == generation)
                    held->setAlpha(0);
                // Also runs for a hide that has been overtaken; handOffToPill turns that one away
                // by its hidden test or its generation.
                afterFade();
            });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void SpringReveal::scheduleSpringRevealHide()
{
    SpringController &spring = room.registry.springState();
    // The poll can ask for this repeatedly while the Spring is folded. Without the pending test,
    // each call would raise the generation and void the hide already on its way, so none would
    // arrive.
    if (!spring.revealOnHover || !spring.isCollapsed || !spring.isRevealedByHover ||
        spring.revealHidePending || !spring.panel)
        return;
    const quint64 generation = ++spring.revealHideGeneration;
    spring.revealHidePending = true;
    // As long as the fold of the column takes.
    const double delay =
        room.flights.reduceMotion()
            ? 0
            : springColumnMotionSeconds(room.registry.springDock().springColumnPanels().size(),
                                        springFoldMoveSeconds);
    const QPointer<FanBubblePanel> anchor = spring.panel;
    room.windows.scheduler().schedule(
        Clock::seconds(delay), anchor.data(),
        [self = QPointer<SpringReveal>(this), anchor, generation] {
            if (!self)
                return;
            SpringController &current = self->room.registry.springState();
            // The pending flag is left alone on a mismatch: whoever raised the generation has
            // already set it, perhaps for a newer hide.
            if (!anchor || current.panel != anchor || current.revealHideGeneration != generation)
                return;
            current.revealHidePending = false;
            // The Spring may have been unfolded during the wait, so the conditions are tested
            // again. The delay is 0 because the fold has already been waited for.
            if (current.revealOnHover && current.isCollapsed && current.isRevealedByHover)
                self->setSpringRevealedByHover(false, 0);
        });
}

// Starts the mode with the Spring in view and its pills hidden. It does not hide anything itself;
// if the Spring is folded, the poll started here schedules the hide.
void SpringReveal::enableSpringRevealOnHover()
{
    SpringController &spring = room.registry.springState();
    if (!springShowsOnMouseover(*this) || !room.registry.springDock().isSpringShown() ||
        !spring.panel)
        return;
    ++spring.revealHideGeneration;
    spring.revealHidePending = false;
    ++spring.motionGeneration;
    spring.revealOnHover = true;
    spring.forgetArrangement();

    FanBubblePanel &anchor = *spring.panel;
    const ScreenInfo screen = SpringAnchorPanels::screenOf(room.windows, anchor.frame())
                                  .value_or(room.registry.springDock().springScreen());
    // The side comes from the stored corner and not from where the anchor stands, so enabling may
    // carry it across the display.
    const bool onLeft =
        room.windows.store().preferences().fanBubbleCorner == FanBubbleCorner::BottomLeft;
    const Point corner = room.registry.springDock().springRevealCorner(screen, onLeft);
    anchor.setOrigin(corner);
    for (const SpringColumnPanel &panel : room.registry.springDock().springColumnPanels())
        panel.park(corner);
    // Must come after the anchor has moved: the spots take their side, height and corner from its
    // frame.
    rebuildSpringRevealSpots();

    spring.isRevealedByHover = true;
    enterPhase(spring, Phase::Spring);
    spring.revealIntentGate.reset();
    anchor.setAlpha(1);
    anchor.setIgnoresMouseEvents(false);
    anchor.orderFront();

    startSpringRevealMonitoring();
    syncSpringRevealHintPanels();
    // Syncing arranges the pills with showPills true, so this pass with false has to come after
    // it.
    updateSpringRevealHintVisibility(false);
    room.registry.springDock().refreshSpringChrome();
}

void SpringReveal::adoptSpringRevealOnHoverPreference()
{
    SpringController &spring = room.registry.springState();
    if (!springShowsOnMouseover(*this) || !spring.panel || spring.revealOnHover)
        return;
    // Set before the tuck, and tested on entry, so that a repeated call neither tucks nor persists
    // again.
    spring.revealOnHover = true;
    room.registry.springTour().tuckSpringIntoRevealPill();
    room.registry.scheduleStackPersistence();
}

void SpringReveal::disableSpringRevealOnHover()
{
    SpringController &spring = room.registry.springState();
    ++spring.revealHideGeneration;
    spring.revealHidePending = false;
    stopSpringRevealMonitoring();
    removeSpringRevealHintPanels();
    spring.revealOnHover = false;
    spring.isRevealedByHover = false;
    // Raising the generation here makes frames and hand-offs of a running hide drop out.
    enterPhase(spring, Phase::Inactive);
    spring.revealIntentGate.reset();
    spring.revealSuppressReopen = false;
    spring.revealSpots.clear();
    spring.revealCornerOrigin = {};
}

// Puts the anchor back on an edge, also when the displays change. Without the mode or a panel it
// does nothing.
void SpringReveal::placeSpringForRevealOnHover()
{
    SpringController &spring = room.registry.springState();
    if (!spring.revealOnHover || !spring.panel)
        return;
    ++spring.motionGeneration;
    FanBubblePanel &anchor = *spring.panel;
    const Rect frame = anchor.frame();
    const QList<ScreenInfo> screens = room.windows.connectedScreens();
    // Takes the first display in list order that overlaps the anchor, however small the overlap.
    const auto overlapped = std::ranges::find_if(
        screens, [&frame](const ScreenInfo &screen) { return screen.frame.intersects(frame); });
    const bool found = overlapped != screens.cend();
    const ScreenInfo screen = found ? *overlapped : room.registry.springDock().springScreen();
    // Off every display, the side comes from the preferences rather than from where it stood.
    const bool onLeft =
        found ? fanRevealOnLeftSide(screen.visibleFrame, frame)
              : room.windows.store().preferences().fanBubbleCorner == FanBubbleCorner::BottomLeft;
    const Point current = anchor.origin();
    const Point target =
        springRevealTarget(screen, current)
            .value_or(room.registry.springDock().springRevealCorner(screen, onLeft));
    // An offset of (0.6, 0.8) is a distance of 1 and keeps the arrangement; (3, 4) is 5 and drops
    // it.
    if (std::hypot(target.x - current.x, target.y - current.y) > placementTolerance)
        spring.forgetArrangement();

    anchor.setOrigin(target);
    if (spring.isCollapsed) {
        for (const SpringColumnPanel &panel : room.registry.springDock().springColumnPanels())
            panel.park(target);
    } else {
        room.registry.springDock().relayoutSpring();
    }
    rebuildSpringRevealSpots();
    spring.revealIntentGate.reset();

    if (!spring.isCollapsed || spring.isRevealedByHover) {
        enterPhase(spring, Phase::Spring);
    } else {
        // A hide caught in mid-fade is completed here: the alpha goes to 0 at once, and the new
        // generation stops its remaining frames and its hand-off.
        anchor.setAlpha(0);
        anchor.setIgnoresMouseEvents(true);
        enterPhase(spring, Phase::Pill);
    }
    syncSpringRevealHintPanels();
}

std::optional<Point> SpringReveal::springRevealTarget(const ScreenInfo &screen,
                                                      Point anchorOrigin) const
{
    const Point centre{anchorOrigin.x + BubbleGeometry::centerOffset,
                       anchorOrigin.y + BubbleGeometry::centerOffset};
    const QList<ScreenInfo> screens = room.windows.connectedScreens();
    const auto home = std::ranges::find_if(screens, [&centre](const ScreenInfo &candidate) {
        return candidate.frame.contains(centre);
    });
    // Without a display under the centre there is no side or height to carry over, so the caller
    // falls back to a default corner.
    if (home == screens.cend())
        return std::nullopt;
    // The bubble keeps its side and its relative height, carried over to the target screen.
    const Rect from = RevealSpotGeometry::usableArea(*home);
    const Rect to = RevealSpotGeometry::usableArea(screen);
    const double fraction = RevealSpotGeometry::heightFraction(from, anchorOrigin.y);
    const bool leftSide = centre.x < from.midX();
    // The footprint is taken off so that the whole bubble fits: with a footprint of f, an area
    // 1000 high starting at 0 and a fraction of 0.5 give 0.5 * (1000 - f). The lower bound of 1
    // keeps the span positive on an area shorter than the bubble.
    const double span = std::max(to.height() - BubbleGeometry::footprint, 1.0);
    return RevealSpotGeometry::edgeOrigin(to, leftSide, to.minY() + fraction * span);
}
