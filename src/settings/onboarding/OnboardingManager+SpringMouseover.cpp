/*
 * Runs the mouseover lesson as a chain of scheduled steps: a delay, repeated attempts to find or
 * start a Spring, then a callout that is placed again on each follow tick. A real Spring and the
 * imitation both lead to presentSpringMouseoverCallout(), and springMouseoverAnchor() hides the
 * difference from the placement code. Delayed work carries a generation number and checks it with
 * the current step, so ticks left over from an earlier state end by themselves.
 */
#include "settings/onboarding/OnboardingManager.h"

#include "model/onboarding/NoteCalloutPlacement.h"
#include "model/onboarding/TourPanelPlacement.h"
#include "model/values/TimingCurves.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/time/Scheduler.h"
#include "settings/onboarding/OnboardingCalloutView.h"
#include "settings/onboarding/OnboardingSpringTourBubblePanel.h"
#include "settings/onboarding/OnboardingSpringTourDemoController.h"
#include "settings/onboarding/OnboardingTourPanel.h"
#include "widgets/ScheduledTween.h"
#include "windows/services/OnboardingTourServices.h"
#include "windows/services/SpringTourAnchor.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

// The Spring mouseover lesson works on the user's real Spring: readied behind its reveal hints,
// with the hover reveal turned on and the Fan bubble put in it for the lesson when they were
// not. When no Spring shows up in about a second, the tour shows its own imitation beside the
// note instead.

namespace {

// Stands in for the note's frame when the target has no visible window. It has no size, so its
// centre is the pointer itself.
Rect pointerRect()
{
    return ScreenSpace::fromQt(QRectF(QPointF(QCursor::pos()), QSizeF()));
}

} // namespace

void OnboardingManager::presentSpringMouseoverStep()
{
    tearDownNoteCallout();
    // The stored layout makes an equal placement return early, so one left from before would keep
    // the callout from being placed afresh.
    m_springMouseoverLayout.reset();
    const int generation = m_tourGeneration;
    const QPointer<OnboardingManager> self(this);
    m_scheduler.schedule(Clock::seconds(springLessonDelaySeconds), this, [self, generation] {
        if (self && self->m_isActive && self->m_tourGeneration == generation &&
            self->currentStep() == OnboardingStep::SpringMouseover)
            self->prepareSpringMouseoverLesson(0);
    });
}

// Makes one attempt and schedules the next while there is no Spring. Attempts count from 0, so the
// imitation comes after springRetries waits: were that 3, attempts 0, 1 and 2 would each wait and
// attempt 3 would give up. The step is checked on entry, so a retry that fires after the step has
// passed does nothing.
void OnboardingManager::prepareSpringMouseoverLesson(int attempt)
{
    OnboardingTourServices *windows = services();
    if (!m_isActive || currentStep() != OnboardingStep::SpringMouseover || !windows)
        return;
    const int generation = m_tourGeneration;
    const QPointer<OnboardingManager> self(this);
    // A target already folded into a bubble starts the Spring.
    if (!windows->tourSpringExists() && !m_targetNoteID.isNull() &&
        windows->noteIsBubble(m_targetNoteID))
        windows->dockTourNoteBubble(m_targetNoteID, {});
    if (windows->tourSpringExists()) {
        // Preparing twice could replace m_springTourEnabledMouseover with a different answer, and
        // resetSpringTourState() needs the first one to undo the change.
        if (m_springMouseoverPrepared)
            return;
        m_springMouseoverPrepared = true;
        m_springTourEnabledMouseover = windows->prepareTourSpringMouseover([self, generation] {
            if (!self)
                return;
            // The call stands first in the || so that it is made each time, while an earlier
            // success stays recorded when this call answers false. Otherwise
            // resetSpringTourState() would not detach the Fan bubble.
            if (OnboardingTourServices *ready = self->services())
                self->m_springTourAttachedFan =
                    ready->attachTourFanToSpring() || self->m_springTourAttachedFan;
            self->m_scheduler.schedule(
                Clock::seconds(springCalloutDelaySeconds), self.data(), [self, generation] {
                    if (self && self->m_isActive && self->m_tourGeneration == generation &&
                        self->currentStep() == OnboardingStep::SpringMouseover)
                        self->presentSpringMouseoverCallout();
                });
        });
        return;
    }
    // Once the target has become a bubble, the next attempt can dock it at the top of this
    // function and look for the Spring again.
    collapseTargetIntoBubble();
    if (attempt >= springRetries) {
        // The preparation asked for by collapseTargetIntoBubble() ends before the imitation takes
        // over. m_springMouseoverPrepared stays false on this path.
        windows->endSpringTourPreparation();
        showSpringDemonstration();
        presentSpringMouseoverCallout();
        return;
    }
    m_scheduler.schedule(Clock::seconds(springRetrySeconds), this, [self, generation, attempt] {
        if (self && self->m_tourGeneration == generation)
            self->prepareSpringMouseoverLesson(attempt + 1);
    });
}

// Lays the imitation out around the target's window, or around the pointer when that window is
// missing or hidden. The tour's own screen comes first, then the one found for that rectangle, and
// a fixed frame gives the layout its bounds when there is no screen at all.
void OnboardingManager::showSpringDemonstration()
{
    if (!m_isActive || currentStep() != OnboardingStep::SpringMouseover)
        return;
    const OnboardingTourServices *windows = services();
    const QWidget *window =
        windows && !m_targetNoteID.isNull() ? windows->tourNoteWindow(m_targetNoteID) : nullptr;
    const Rect around = window && window->isVisible()
                            ? ScreenSpace::fromQt(QRectF(window->frameGeometry()))
                            : pointerRect();
    QScreen *screen = tourScreen();
    if (!screen)
        screen = OnboardingTourPanel::screenFor(around);
    const Rect visible =
        screen ? ScreenSpace::visibleFrameOf(*screen) : NoteCalloutPlacement::screenlessFrame;
    // Made on first use and kept, so a later showing presents the same controller again.
    if (!m_springTourDemo)
        m_springTourDemo = std::make_unique<OnboardingSpringTourDemoController>(m_scheduler);
    m_springTourDemo->present(OnboardingSpringDemoLayout::layout(3, visible, around),
                              AccessibilitySettings::reduceMotion());
}

// Moves and resizes the callout together, both driven by the same t: at t = 0.5 a width going from
// 300 to 340 is 320. The panel must exist, as it is used here without a check;
// placeSpringMouseoverCallout() returns early when there is none.
void OnboardingManager::glideNoteCallout(const Size &size, const Point &origin)
{
    OnboardingTourPanel *panel = m_noteCalloutPanel;
    // The entrance is finished before the frame is read, so the glide starts from where the panel
    // then stands.
    finishEntrance(*panel);
    const Rect from = panel->frame();
    auto *tween = new ScheduledTween(
        m_scheduler,
        [panel, from, size, origin](double t) {
            const auto mix = [t](double a, double b) { return a + (b - a) * t; };
            panel->applyFrame({mix(from.width(), size.width), mix(from.height(), size.height)},
                              {mix(from.x(), origin.x), mix(from.y(), origin.y)});
        },
        panel);
    // The tween calls this callback itself, so it is deleted later from the event loop and not
    // while it is still running.
    tween->start(0, 1, calloutGlideSeconds, slideCurve(), [tween] { tween->deleteLater(); });
}

void OnboardingManager::hideSpringDemonstration(bool animated)
{
    if (m_springTourDemo)
        m_springTourDemo->hide(animated);
}

void OnboardingManager::presentSpringMouseoverCallout()
{
    if (!m_isActive || currentStep() != OnboardingStep::SpringMouseover)
        return;
    ensureCalloutPanel();
    m_calloutView->refresh();
    placeSpringMouseoverCallout();
    presentTourPanel(*m_noteCalloutPanel, true);
    logCallout();
    // A new number retires the follow chain of an earlier presentation, so two chains do not place
    // the callout side by side.
    const int follow = ++m_springFollowGeneration;
    m_scheduler.schedule(Clock::seconds(springFollowSeconds), this,
                         [this, follow] { followSpringCallout(follow); });
}

// The Spring and its hints move and fade: the callout looks for them again while the step
// lasts, and the first look that finds the tour elsewhere stops.
void OnboardingManager::followSpringCallout(int generation)
{
    if (generation != m_springFollowGeneration || !m_isActive ||
        currentStep() != OnboardingStep::SpringMouseover)
        return;
    placeSpringMouseoverCallout();
    if (OnboardingTourServices *windows = services())
        windows->setTourFanBubbleEmphasis(true);
    m_scheduler.schedule(Clock::seconds(springFollowSeconds), this,
                         [this, generation] { followSpringCallout(generation); });
}

// Answers from the imitation while that is visible, otherwise asks the services for the real
// Spring nearest the note's centre or the pointer. Nothing is returned when neither is there, and
// the callout is then centred.
std::optional<SpringTourAnchor> OnboardingManager::springMouseoverAnchor()
{
    // A folded imitation is pointed at by its bubble, but its coverage is already the expanded
    // frame, so the placement knows the room it takes once open.
    if (m_springTourDemo && m_springTourDemo->anchor().isVisible()) {
        const Rect bubble = m_springTourDemo->anchor().frame();
        const auto &layout = m_springTourDemo->layout();
        return SpringTourAnchor{layout && m_springTourDemo->isExpanded() ? layout->expandedFrame
                                                                         : bubble,
                                layout ? layout->expandedFrame : bubble, true};
    }
    const OnboardingTourServices *windows = services();
    if (!windows)
        return std::nullopt;
    const QWidget *window =
        !m_targetNoteID.isNull() ? windows->tourNoteWindow(m_targetNoteID) : nullptr;
    const Rect near = window && window->isVisible()
                          ? ScreenSpace::fromQt(QRectF(window->frameGeometry()))
                          : pointerRect();
    std::optional<SpringTourAnchor> found =
        windows->tourSpringAnchor({near.midX(), near.midY()}, m_springMouseoverAnchorFrame);
    // A tucked hint keeps the frame it was first seen at. If that was at x = 1000 and the hint is
    // later found at 1010, the anchor stays at 1000 and the callout does not chase it.
    // resetSpringTourState() forgets the frame.
    if (found && found->isTuckedHint) {
        if (!m_springMouseoverAnchorFrame)
            m_springMouseoverAnchorFrame = found->anchor;
        found->anchor = found->coverage = *m_springMouseoverAnchorFrame;
    }
    return found;
}

void OnboardingManager::placeSpringMouseoverCallout()
{
    if (!m_noteCalloutPanel)
        return;
    const Size size = calloutPanelSize();
    if (const std::optional<SpringTourAnchor> anchor = springMouseoverAnchor()) {
        QScreen *screen = OnboardingTourPanel::screenFor(anchor->anchor);
        const Rect visible =
            screen ? ScreenSpace::visibleFrameOf(*screen) : NoteCalloutPlacement::screenlessFrame;
        const OnboardingAnchoredCalloutLayout placed = TourPanelPlacement::besideSpring(
            size, anchor->anchor, anchor->coverage, anchor->pointsAtSpring, visible);
        // An unchanged placement costs nothing on the follow tick.
        if (m_springMouseoverLayout == placed)
            return;
        // The step's first placement jumps; later ones glide after what moved.
        const bool glides = m_springMouseoverLayout && m_noteCalloutPanel->isVisible() &&
                            m_noteCalloutPanel->windowOpacity() > 0.05 &&
                            !AccessibilitySettings::reduceMotion();
        // Stored as the destination, not the current position: ticks during a glide compare equal
        // and return, so they do not start a second tween over the first.
        m_springMouseoverLayout = placed;
        setCalloutArrow(placed.arrow);
        if (glides)
            glideNoteCallout(placed.panelSize, placed.origin);
        else
            m_noteCalloutPanel->applyFrame(placed.panelSize, placed.origin);
        return;
    }
    QScreen *screen = tourScreen();
    const Rect visible =
        screen ? ScreenSpace::visibleFrameOf(*screen) : NoteCalloutPlacement::screenlessFrame;
    // Without an anchor there is nothing to point at. Dropping the layout also makes the callout
    // jump, not glide, when a Spring turns up later.
    m_springMouseoverLayout.reset();
    setCalloutArrow(std::nullopt);
    m_noteCalloutPanel->applyFrame(size, TourPanelPlacement::centredIn(size, visible));
}
