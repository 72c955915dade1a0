/*
 * Lets the guided tour borrow the Spring and give it back. To teach the mouseover, the Spring is
 * folded, tucked behind a pill at the screen's edge and the pill emphasised; ending the lesson
 * brings the anchor back into view. springTourAnchor tells the tour which frames to point at
 * meanwhile. When the lessons are over, takeSpringBackFromTour uses the loan kept in the
 * persistence state to undo what they changed. The state is shared with the dock and the reveal
 * through SpringController, whose generation counters let delayed work notice that it is out of
 * date.
 */
#include "stacks/spring/tour/SpringTour.h"

#include "model/stacks/SpringMemberRef.h"
#include "model/stacks/StackValues.h"
#include "model/values/ScreenLayout.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/SpringAnchorPanels.h"
#include "stacks/spring/SpringColumnPanel.h"
#include "stacks/spring/SpringColumnTiming.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "widgets/spring/SpringRevealHintPanel.h"
#include "widgets/spring/SpringRevealHintView.h"
#include "windows/services/SpringTourAnchor.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <utility>

namespace {

// How many 0.03 s polls the lesson waits for a Spring on its way into its pill.
constexpr int pillWaitAttempts = 50;

void enterRevealPhase(SpringController &spring, SpringRevealPresentationState::Phase phase)
{
    // The generation rises even when the phase stays the same, so re-entering a phase counts as a
    // new presentation.
    spring.revealPresentation.phase = phase;
    ++spring.revealPresentation.generation;
}

// A hide after hover that is still on its way belongs to the presentation being left.
void dropPendingRevealHide(SpringController &spring)
{
    ++spring.revealHideGeneration;
    spring.revealHidePending = false;
}

void runIfGiven(const std::function<void()> &completion)
{
    // Calling an empty std::function throws, and the callers here accept a missing completion.
    if (completion)
        completion();
}

} // namespace

SpringTour::SpringTour(const StackRoom &room) : room(room) {}

// Gets the Spring behind its pill, then runs the completion. With no Spring shown, or with the
// pill already up, that happens at once; a Spring that reveals on hover is sent back and polled
// for; any other is folded first and tucked by a timer.
void SpringTour::prepareSpringMouseoverStep(std::function<void()> completion)
{
    setSpringRevealHintTourEmphasis(false);
    SpringController &spring = room.registry.springState();
    if (!room.registry.springDock().isSpringShown() || !spring.panel) {
        runIfGiven(completion);
        return;
    }

    if (spring.revealOnHover) {
        // A Spring slid out by hover goes back by the reveal's own hide when already folded; an
        // unfolded one is folded first.
        if (spring.isRevealedByHover) {
            if (spring.isCollapsed)
                room.registry.springReveal().scheduleSpringRevealHide();
            else
                room.registry.springDock().collapseSpring();
        } else if (spring.revealPresentation.phase == SpringRevealPresentationState::Phase::Pill) {
            room.registry.springReveal().updateSpringRevealHintVisibility(true);
            runIfGiven(completion);
            return;
        }
        // The wait exists just for the completion; 50 polls of 0.03 s make it about 1.5 s.
        if (completion)
            room.registry.springReveal().waitForSpringPillHandOff(pillWaitAttempts,
                                                                  std::move(completion));
        return;
    }

    // Once the fold has landed the Spring goes behind its pill, unless the user took it over
    // meanwhile; the lesson goes on either way.
    const double foldSeconds =
        room.flights.reduceMotion()
            ? 0
            : springColumnMotionSeconds(room.registry.springDock().springColumnPanels().size(),
                                        springFoldMoveSeconds);
    // The delay above was worked out from the column's panels before this fold starts.
    if (!spring.isCollapsed)
        room.registry.springDock().collapseSpring();
    // Read after collapseSpring: taken earlier, a change of generation made by the fold itself
    // would pass for the user taking over.
    const quint64 generation = spring.motionGeneration;
    // The timer's context is the application rather than this tour, and the captured pointers are
    // guarded, so the completion can still run after the tour or the anchor has gone.
    room.windows.scheduler().schedule(
        Clock::seconds(foldSeconds), QCoreApplication::instance(),
        [self = QPointer<SpringTour>(this), anchor = QPointer<FanBubblePanel>(spring.panel),
         generation, completion = std::move(completion)] {
            if (self && anchor) {
                SpringController &current = self->room.registry.springState();
                // Both must match: a new anchor panel means another Spring, and a new generation
                // means the Spring has moved on since the fold. In either case revealOnHover stays
                // as it is.
                if (current.panel == anchor && current.motionGeneration == generation) {
                    current.revealOnHover = true;
                    self->tuckSpringIntoRevealPill();
                }
            }
            runIfGiven(completion);
        });
}

// Puts the Spring into its pill in one step, without waiting for a fold to play out. Anchor and
// column are moved to the reveal corner and the anchor made invisible, then the monitoring and the
// hint pills take over.
void SpringTour::tuckSpringIntoRevealPill()
{
    SpringController &spring = room.registry.springState();
    if (!room.registry.springDock().isSpringShown() || !spring.panel)
        return;
    // A snoozed Spring is to stay out of sight, so it gets no pill either.
    if (room.registry.springReveal().isSpringSnoozed()) {
        room.registry.springReveal().hideSpringWindows();
        return;
    }

    dropPendingRevealHide(spring);
    spring.resetArrangement();
    if (!spring.isCollapsed)
        room.registry.springDock().collapseSpring();
    // The fold's own steps would land the column at the anchor's old place.
    dropPendingRevealHide(spring);
    // This also outdates a timer still waiting in prepareSpringMouseoverStep, which will then skip
    // its own tuck.
    ++spring.motionGeneration;

    FanBubblePanel &anchor = *spring.panel;
    const Rect anchorFrame = anchor.frame();
    const ScreenInfo screen = SpringAnchorPanels::screenOf(room.windows, anchorFrame)
                                  .value_or(room.registry.springDock().springScreen());
    // The nearer side wins: with the screen's middle at 720, an anchor centred at 200 tucks to the
    // left, while one at exactly 720 goes right.
    const bool onLeft = screen.visibleFrame.midX() > anchorFrame.midX();
    const Point origin = room.registry.springDock().springRevealCorner(screen, onLeft);
    anchor.setOrigin(origin);
    // The column waits at the same corner as the anchor.
    for (const SpringColumnPanel &panel : room.registry.springDock().springColumnPanels())
        panel.park(origin);
    room.registry.springReveal().rebuildSpringRevealSpots();

    spring.isRevealedByHover = false;
    enterRevealPhase(spring, SpringRevealPresentationState::Phase::Pill);
    spring.revealIntentGate.reset();
    anchor.bubbleView().resetHoverState();
    // The anchor is not closed, just transparent, so it must also let clicks through to what lies
    // beneath. restoreSpringFromTour reverses both settings.
    anchor.setAlpha(0);
    anchor.setIgnoresMouseEvents(true);

    room.registry.springReveal().startSpringRevealMonitoring();
    room.registry.springReveal().syncSpringRevealHintPanels();
    room.registry.springDock().refreshSpringChrome();
}

void SpringTour::setSpringRevealHintTourEmphasis(bool on)
{
    SpringController &spring = room.registry.springState();
    // Kept in the shared state as well as applied to the pills that exist now; a pill destroyed
    // meanwhile is skipped below.
    spring.revealHintTourEmphasis = on;
    const bool reduceMotion = room.flights.reduceMotion();
    for (const QPointer<SpringRevealHintPanel> &pill : std::as_const(spring.revealHintPanels)) {
        if (pill)
            pill->hintView().setTourEmphasized(on, reduceMotion);
    }
}

// Undoes the tuck: monitoring, pills and pending hides end, and the anchor becomes visible and
// clickable again. It leaves revealOnHover alone, so a caller that wants the reveal off sets that
// first.
void SpringTour::restoreSpringFromTour()
{
    SpringController &spring = room.registry.springState();
    dropPendingRevealHide(spring);
    room.registry.springReveal().stopSpringRevealMonitoring();
    spring.autoHideCheck.cancel();
    room.registry.springReveal().removeSpringRevealHintPanels();

    spring.isRevealedByHover = false;
    enterRevealPhase(spring, SpringRevealPresentationState::Phase::Inactive);
    spring.revealIntentGate.reset();

    // The reveal state above is reset even without an anchor panel; what follows needs one.
    if (!spring.panel)
        return;
    if (room.registry.springReveal().isSpringSnoozed()) {
        room.registry.springReveal().hideSpringWindows();
        return;
    }
    spring.panel->setIgnoresMouseEvents(false);
    spring.panel->setAlpha(1);
    spring.panel->orderFront();
    room.registry.springDock().refreshSpringChrome();
}

// The lessons end: the note they folded into the Spring is its window again where it stood,
// and the Spring is as the user had it, or gone when the lessons made it.
void SpringTour::takeSpringBackFromTour()
{
    // Taking the loan out of the shared state makes a second call do nothing.
    const std::optional<SpringTourLoan> loan =
        std::exchange(room.persistence.springTourLoan, std::nullopt);
    if (!loan)
        return;
    SpringController &spring = room.registry.springState();
    spring.tourPreparationActive = false;
    setSpringRevealHintTourEmphasis(false);
    if (spring.exists() && !loan->springExisted) {
        room.registry.springDock().dissolveSpring(true);
    } else if (spring.exists()) {
        // A note that was already a bubble before the lessons keeps its place in the Spring.
        if (!loan->noteWasBubble)
            room.registry.springDock().removeSpringMember(SpringMemberRef::note(loan->noteID));
        // Removing the note may have ended the Spring, so its existence is tested again before the
        // rest is restored.
        if (spring.exists()) {
            if (spring.includesFan && !loan->includesFan)
                room.registry.springDock().removeFanFromSpring();
            else if (!spring.includesFan && loan->includesFan)
                room.registry.springDock().includeFanInSpring();
            spring.revealOnHover = loan->revealOnHover;
            // With the reveal off again the Spring may still be tucked and transparent, so it is
            // brought back before its fold is put right.
            if (!spring.revealOnHover)
                restoreSpringFromTour();
            if (spring.isCollapsed && !loan->isCollapsed)
                room.registry.springDock().expandSpring();
            else if (!spring.isCollapsed && loan->isCollapsed)
                room.registry.springDock().collapseSpring();
        }
    }
    // Outside the branches above, because the note needs its window back even when the Spring was
    // dissolved or had already gone.
    if (!loan->noteWasBubble)
        expandNoteBubbleOutOfSpring(loan->noteID);
    room.registry.scheduleStackPersistence();
}

void SpringTour::expandNoteBubbleOutOfSpring(const QUuid &noteID)
{
    room.registry.springDock().removeSpringMember(SpringMemberRef::note(noteID));
    // A note left without a bubble after the removal has nothing to expand and is passed over.
    if (room.registry.stackBubbles().hasBubbleForNote(noteID))
        room.registry.stackBubbles().expandNoteBubble(noteID);
}

bool SpringTour::springExists() const
{
    // The pointer is null until there is a Spring state, which counts as no Spring.
    const SpringController *spring = room.registry.springStateIfMade();
    return spring && spring->exists();
}

bool SpringTour::prepareSpringMouseoverForTour(std::function<void()> ready)
{
    // Read before the step starts, since the step can turn the reveal on. True reports that the
    // reveal was off at the call, not that it has been turned on since; it suits the turnRevealOff
    // argument of endSpringMouseoverForTour.
    const bool turnsRevealOn = !room.registry.springState().revealOnHover;
    // The step clears the emphasis at its start, so it is set here, once the step is done and just
    // before `ready` runs.
    prepareSpringMouseoverStep([self = QPointer<SpringTour>(this), ready = std::move(ready)] {
        if (self)
            self->setSpringRevealHintTourEmphasis(true);
        runIfGiven(ready);
    });
    return turnsRevealOn;
}

namespace {

// Picks the panel whose centre lies closest to the point, or null when none qualifies. On a tie
// the earlier one in the list stays.
template<typename Panel>
Panel *nearestShown(const QList<QPointer<Panel>> &panels, const Point &near)
{
    Panel *nearest = nullptr;
    double best = 0;
    for (const QPointer<Panel> &panel : panels) {
        // A panel faded to 0.08 or less counts as hidden, even while its window is still up.
        if (!panel || !panel->isVisible() || panel->alpha() <= 0.08 || panel->frame().isEmpty())
            continue;
        const Rect frame = panel->frame();
        const double dx = frame.midX() - near.x;
        const double dy = frame.midY() - near.y;
        // Squared distances are enough for comparing: offsets of 3 and 4 give 25 and beat offsets
        // of 6 and 0, which give 36.
        const double distance = dx * dx + dy * dy;
        if (!nearest || distance < best) {
            nearest = panel;
            best = distance;
        }
    }
    return nearest;
}

} // namespace

// Behind its hints the Spring is its nearest hint; shown, its bubble and column; else the
// nearest mirror, else the nearest hint.
std::optional<SpringTourAnchor>
SpringTour::springTourAnchor(const Point &near, const std::optional<Rect> &rememberedHint) const
{
    if (!room.registry.springStateIfMade())
        return std::nullopt;
    const SpringController &spring = *room.registry.springStateIfMade();
    // Tucked means the Spring reveals on hover and is not slid out at the moment.
    const bool tucked = spring.revealOnHover && !spring.isRevealedByHover;
    SpringRevealHintPanel *hint = nearestShown(spring.revealHintPanels, near);
    if (tucked && hint)
        return SpringTourAnchor{hint->frame(), hint->frame(), false, true};
    // The hints fade while the Spring slides out: the one remembered stands in for them.
    if (rememberedHint && spring.panel) {
        if (tucked)
            return SpringTourAnchor{*rememberedHint, *rememberedHint, false};
        // The area covers the column and the hint together: a hint spanning x 0 to 10 and a column
        // spanning 20 to 80 give 0 to 80.
        const std::optional<Rect> column = room.registry.springDock().springColumnFrame();
        return SpringTourAnchor{*rememberedHint,
                                column ? column->united(*rememberedHint) : *rememberedHint, true};
    }
    // The same visibility limits as in nearestShown, so an anchor made transparent by the tuck is
    // not pointed at.
    if (spring.panel && spring.panel->isVisible() && spring.panel->alpha() > 0.08 &&
        !spring.panel->frame().isEmpty()) {
        const Rect frame = spring.panel->frame();
        return SpringTourAnchor{
            frame, room.registry.springDock().springColumnFrame().value_or(frame).united(frame),
            true};
    }
    if (FanBubblePanel *mirror = nearestShown(spring.mirrorPanels, near))
        return SpringTourAnchor{mirror->frame(), mirror->frame(), true};
    // Reached only when the Spring is not tucked, as a tucked one with a hint has returned above.
    if (hint)
        return SpringTourAnchor{hint->frame(), hint->frame(), false};
    return std::nullopt;
}

void SpringTour::endSpringMouseoverForTour(bool turnRevealOff)
{
    // Must come before the restore, which shows the anchor but does not change this setting.
    // Without the flag, the reveal stays as it was.
    if (turnRevealOff)
        room.registry.springState().revealOnHover = false;
    setSpringRevealHintTourEmphasis(false);
    restoreSpringFromTour();
}

bool SpringTour::attachFanToSpringForTour()
{
    // False also when the fan was in the Spring already, so a true result means this call brought
    // it in.
    if (!room.registry.springState().exists() || room.registry.springState().includesFan)
        return false;
    room.registry.springDock().includeFanInSpring();
    // Read back from the state rather than assumed, in case the dock did not take the fan in.
    return room.registry.springState().includesFan;
}

bool SpringTour::springShowsFanUnfolded() const
{
    const SpringController *spring = room.registry.springStateIfMade();
    return spring && spring->exists() && spring->includesFan && !spring->isCollapsed;
}
