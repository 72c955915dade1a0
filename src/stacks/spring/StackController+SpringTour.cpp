#include "stacks/StackController.h"

#include "model/stacks/StackValues.h"
#include "model/values/ScreenLayout.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/spring/SpringAnchorPanels.h"
#include "stacks/spring/SpringColumnPanel.h"
#include "stacks/spring/SpringColumnTiming.h"
#include "stacks/spring/SpringController.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "widgets/spring/SpringRevealHintPanel.h"
#include "widgets/spring/SpringRevealHintView.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

// The onboarding tour's Spring lesson: the Spring goes into its hidden edge-pill form, its
// pills pulse, and afterwards it comes back as it stood. Tucking into the pill also serves Clean
// Up and the hover reveal.

namespace {

// How many 0.03 s polls the lesson waits for a Spring on its way into its pill.
constexpr int pillWaitAttempts = 50;

void enterRevealPhase(SpringController &spring, SpringRevealPresentationState::Phase phase)
{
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
    if (completion)
        completion();
}

} // namespace

void StackController::prepareSpringMouseoverStep(std::function<void()> completion)
{
    setSpringRevealHintTourEmphasis(false);
    SpringController &spring = springState();
    if (!isSpringShown() || !spring.panel) {
        runIfGiven(completion);
        return;
    }

    if (spring.revealOnHover) {
        if (spring.isRevealedByHover) {
            if (spring.isCollapsed)
                scheduleSpringRevealHide();
            else
                collapseSpring();
        } else if (spring.revealPresentation.phase == SpringRevealPresentationState::Phase::Pill) {
            updateSpringRevealHintVisibility(true);
            runIfGiven(completion);
            return;
        }
        if (completion)
            waitForSpringPillHandOff(pillWaitAttempts, std::move(completion));
        return;
    }

    // Once the fold has landed the Spring goes behind its pill, unless the user took it over
    // meanwhile; the lesson goes on either way.
    const double foldSeconds =
        flights.reduceMotion()
            ? 0
            : springColumnMotionSeconds(springColumnPanels().size(), springFoldMoveSeconds);
    if (!spring.isCollapsed)
        collapseSpring();
    const quint64 generation = spring.motionGeneration;
    windows.scheduler().schedule(
        Clock::seconds(foldSeconds), QCoreApplication::instance(),
        [self = QPointer<StackController>(this), anchor = QPointer<FanBubblePanel>(spring.panel),
         generation, completion = std::move(completion)] {
            if (self && anchor) {
                SpringController &current = self->springState();
                if (current.panel == anchor && current.motionGeneration == generation) {
                    current.revealOnHover = true;
                    self->tuckSpringIntoRevealPill();
                }
            }
            runIfGiven(completion);
        });
}

void StackController::tuckSpringIntoRevealPill()
{
    SpringController &spring = springState();
    if (!isSpringShown() || !spring.panel)
        return;
    if (isSpringSnoozed()) {
        hideSpringWindows();
        return;
    }

    dropPendingRevealHide(spring);
    spring.resetArrangement();
    if (!spring.isCollapsed)
        collapseSpring();
    // The fold's own steps would land the column at the anchor's old place.
    dropPendingRevealHide(spring);
    ++spring.motionGeneration;

    FanBubblePanel &anchor = *spring.panel;
    const Rect anchorFrame = anchor.frame();
    const ScreenInfo screen =
        SpringAnchorPanels::screenOf(*this, anchorFrame).value_or(springScreen());
    const bool onLeft = screen.visibleFrame.midX() > anchorFrame.midX();
    const Point origin = springRevealCorner(screen, onLeft);
    anchor.setOrigin(origin);
    for (const SpringColumnPanel &panel : springColumnPanels())
        panel.park(origin);
    rebuildSpringRevealSpots();

    spring.isRevealedByHover = false;
    enterRevealPhase(spring, SpringRevealPresentationState::Phase::Pill);
    spring.revealIntentGate.reset();
    anchor.bubbleView().resetHoverState();
    anchor.setAlpha(0);
    anchor.setIgnoresMouseEvents(true);

    startSpringRevealMonitoring();
    syncSpringRevealHintPanels();
    refreshSpringChrome();
}

void StackController::setSpringRevealHintTourEmphasis(bool on)
{
    SpringController &spring = springState();
    spring.revealHintTourEmphasis = on;
    const bool reduceMotion = flights.reduceMotion();
    for (const QPointer<SpringRevealHintPanel> &pill : std::as_const(spring.revealHintPanels)) {
        if (pill)
            pill->hintView().setTourEmphasized(on, reduceMotion);
    }
}

void StackController::restoreSpringFromTour()
{
    SpringController &spring = springState();
    dropPendingRevealHide(spring);
    stopSpringRevealMonitoring();
    spring.autoHideCheck.cancel();
    removeSpringRevealHintPanels();

    spring.isRevealedByHover = false;
    enterRevealPhase(spring, SpringRevealPresentationState::Phase::Inactive);
    spring.revealIntentGate.reset();

    if (!spring.panel)
        return;
    if (isSpringSnoozed()) {
        hideSpringWindows();
        return;
    }
    spring.panel->setIgnoresMouseEvents(false);
    spring.panel->setAlpha(1);
    spring.panel->orderFront();
    refreshSpringChrome();
}
