/*
 * Moves the tour between steps and between the two halves of the Fan lesson. A move sets
 * m_isTransitioning, fades the visible panels out, and in the continuation clears the flag,
 * changes the step index, undoes what the old step had set up and presents the new one. While the
 * flag is set, requests to go on, back or to the end are dropped. A continuation also carries the
 * tour generation it began with, so starting, stopping or finishing the tour during a fade cancels
 * it.
 */
#include "settings/onboarding/OnboardingManager.h"

#include "model/onboarding/TourStepOrder.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "settings/onboarding/OnboardingTourPanel.h"
#include "widgets/ScheduledTween.h"
#include "windows/services/OnboardingTourServices.h"

#include <QtCore/QEasingCurve>
#include <memory>

void OnboardingManager::advanceTour()
{
    if (!m_isActive || m_isTransitioning)
        return;
    // The Fan lesson's first Next moves to its quick-jot half; the second leaves the step.
    if (currentStep() == OnboardingStep::FanMode &&
        m_fanLessonPhase == OnboardingFanLessonPhase::Overview) {
        switchFanLessonPhase(OnboardingFanLessonPhase::QuickJot);
        return;
    }
    m_isTransitioning = true;
    leavePeekStep();
    // The step is still the old one here; it changes in the continuation, after the fade. Only
    // when leaving the insert step is the popover closed along with the panels.
    transitionOut(currentStep() == OnboardingStep::InsertObjects, [this] {
        afterTransition([this] { advanceToNextStep(); });
    });
}

void OnboardingManager::skipToTourEnd()
{
    if (!m_isActive || m_isTransitioning)
        return;
    m_isTransitioning = true;
    leavePeekStep();
    // Skipping fades out just as Next does but lands on the Done step; if that is already the
    // current step, jumpToDoneStep() finishes the tour.
    transitionOut(currentStep() == OnboardingStep::InsertObjects, [this] {
        afterTransition([this] { jumpToDoneStep(); });
    });
}

void OnboardingManager::goBackInTour()
{
    if (!m_isActive || m_isTransitioning || !canGoBack())
        return;
    // Back within the Fan lesson returns to its overview half; from the overview half it leaves
    // the step.
    if (currentStep() == OnboardingStep::FanMode &&
        m_fanLessonPhase == OnboardingFanLessonPhase::QuickJot) {
        switchFanLessonPhase(OnboardingFanLessonPhase::Overview);
        return;
    }
    m_isTransitioning = true;
    leavePeekStep();
    // The popover is not closed with this fade, since stepBack() decides from the step it reaches
    // whether to keep it.
    transitionOut(false, [this] { afterTransition([this] { stepBack(); }); });
}

void OnboardingManager::switchFanLessonPhase(OnboardingFanLessonPhase phase)
{
    m_isTransitioning = true;
    transitionOut(false, [this, phase] {
        // Cleared before the step is checked, so the early return does not leave navigation
        // blocked.
        m_isTransitioning = false;
        if (!m_isActive || currentStep() != OnboardingStep::FanMode)
            return;
        m_fanLessonPhase = phase;
        // The new half is announced although the step stays.
        m_lastAnnouncedStepIndex = -1;
        setCalloutArrow(std::nullopt);
        // The step has not changed, so the callout fades in where it stands instead of rising into
        // place.
        showFanCallout(false);
        announceCurrentStep();
        // A click on Next gave the callout the keyboard: the jot is typed on the Fan.
        if (OnboardingTourServices *windows = services(); windows && !m_fanTourIsHidden)
            windows->makeTourFullPictureKey();
    });
}

void OnboardingManager::afterTransition(std::function<void()> then)
{
    // The flag must be cleared before the continuation runs: presenting a step can itself call
    // skipToTourEnd(), which would be ignored while a transition is marked as running.
    m_isTransitioning = false;
    then();
}

// The visible panels fade out in 0.1 s, the popover of the insert step closing with them;
// with nothing shown the continuation, when there is one, runs at once.
void OnboardingManager::transitionOut(bool closingPopover, std::function<void()> then)
{
    QList<OnboardingTourPanel *> shown;
    for (OnboardingTourPanel *panel : {m_hintPanel, m_noteCalloutPanel, m_donePanel}) {
        if (panel && panel->isShownAndOpaque())
            shown.append(panel);
    }
    const int generation = m_tourGeneration;
    const QPointer<OnboardingManager> self(this);
    // Wraps the caller's continuation for all three ways out below: with the popover, at once, or
    // after the fade.
    auto continuation = [self, generation, then = std::move(then)] {
        if (self && self->m_tourGeneration == generation && then)
            then();
    };
    const auto fade = [this, shown](std::function<void()> finished) {
        // Shared by the tweens so the last one to end runs the continuation: with two panels it
        // goes from 2 to 1 to 0. With no panels no tween would ever call it, which is why that
        // case is handled separately below.
        auto remaining = std::make_shared<int>(int(shown.size()));
        for (OnboardingTourPanel *panel : shown) {
            auto *tween = new ScheduledTween(
                m_scheduler, [panel](double alpha) { panel->setWindowOpacity(alpha); }, panel);
            tween->start(panel->windowOpacity(), 0, fadeOutSeconds, QEasingCurve::InQuad,
                         [tween, remaining, finished] {
                             tween->deleteLater();
                             if (--*remaining == 0 && finished)
                                 finished();
                         });
        }
    };
    OnboardingTourServices *windows = services();
    if (closingPopover && !m_targetNoteID.isNull() && windows &&
        windows->hasContextPopover(m_targetNoteID)) {
        // The fade gets no continuation here because closing the popover carries it; giving it to
        // both would run it twice.
        fade({});
        windows->closeTourContextPopover(m_targetNoteID, std::move(continuation));
        return;
    }
    if (shown.isEmpty() || AccessibilitySettings::reduceMotion()) {
        // With reduced motion the panels disappear in one step, ending at the same opacity the
        // fade would have reached.
        for (OnboardingTourPanel *panel : shown)
            panel->setWindowOpacity(0);
        continuation();
        return;
    }
    fade(std::move(continuation));
}

void OnboardingManager::advanceToNextStep()
{
    if (!m_isActive)
        return;
    const OnboardingStep old = currentStep();
    // Runs while the index still names the bubble step, before the next one is looked up.
    if (old == OnboardingStep::SpringBubbles)
        collapseTargetIntoBubble();
    const std::optional<int> next = TourStepOrder::nextIndex(m_stepIndex, springEnabled());
    // No further step means the tour is complete, so Next on the last step ends it.
    if (!next) {
        finishTour();
        return;
    }
    setStepIndex(*next);
    // The menu was up for this one step, so leaving it closes the menu again.
    if (old == OnboardingStep::YourNotes && currentStep() != OnboardingStep::YourNotes) {
        if (OnboardingTourServices *windows = services())
            windows->closeTrayMenu();
    }
    if (old == OnboardingStep::SpringMouseover)
        resetSpringTourState();
    if (old == OnboardingStep::FanMode) {
        resetSpringTourState();
        // The Fan lesson is left in its starting state, so neither its second half nor a Fan
        // hidden with the shortcut carries over.
        m_fanLessonPhase = OnboardingFanLessonPhase::Overview;
        m_fanTourIsHidden = false;
        m_fanTourVisibilityTransition = false;
    }
    presentCurrentStep();
}

void OnboardingManager::jumpToDoneStep()
{
    if (!m_isActive)
        return;
    // Skipping from the Done step itself has nowhere further to go.
    if (m_stepIndex == int(OnboardingStep::Done)) {
        finishTour();
        return;
    }
    if (OnboardingSteps::isSpringStep(currentStep()))
        resetSpringTourState();
    setStepIndex(int(OnboardingStep::Done));
    presentCurrentStep();
}

void OnboardingManager::stepBack()
{
    if (!m_isActive)
        return;
    const std::optional<int> previous =
        TourStepOrder::previousVisibleIndex(m_stepIndex, springEnabled());
    if (!previous)
        return;
    // Both steps are kept, as the cleanup below depends on the one being left and, for the popover
    // and the menu, on the one reached.
    const OnboardingStep old = currentStep();
    setStepIndex(*previous);
    const OnboardingStep now = currentStep();
    // Coming back to the Fan step starts it at its overview half with the Fan visible, whatever
    // state it was left in.
    if (now == OnboardingStep::FanMode) {
        m_fanLessonPhase = OnboardingFanLessonPhase::Overview;
        m_fanTourIsHidden = false;
        m_fanTourVisibilityTransition = false;
    }
    OnboardingTourServices *windows = services();
    // The popover stays open when going back to a step whose callout stands beside it, and closes
    // for other steps.
    if (old == OnboardingStep::RightClickNote && now != OnboardingStep::NoteToolbar &&
        now != OnboardingStep::InsertObjects && windows && !m_targetNoteID.isNull())
        windows->closeTourContextPopover(m_targetNoteID, {});
    else if (old == OnboardingStep::YourNotes && now != old && windows)
        windows->closeTrayMenu();
    else if (old == OnboardingStep::SpringMouseover) {
        hideSpringDemonstration(true);
        resetSpringTourState();
        bringTargetBackFromSpring();
    } else if (old == OnboardingStep::SpringBubbles && windows) {
        windows->takeSpringBackFromTour();
    }
    presentCurrentStep();
}
