/*
 * Moves the tour's target note between a window and a bubble in the Spring, and undoes what the
 * Spring lessons set up on the desktop. Docking holds m_isTransitioning from the request until the
 * services call back, and the tour then advances only if it still stands where it stood. Window
 * work goes through services(), which can be null, so it is checked before use.
 */
#include "settings/onboarding/OnboardingManager.h"

#include "model/values/Logging.h"
#include "platform/desktop/ScreenSpace.h"
#include "settings/onboarding/OnboardingTourPanel.h"
#include "windows/services/OnboardingTourServices.h"

#include <QtCore/QPointer>
#include <QtCore/QRect>

// The Spring lesson changes the user's own desktop: the target note goes into the Spring as a
// bubble, and comes back as a window when the user goes back before the lesson.

void OnboardingManager::dockTargetBubbleIntoSpring(const QUuid &noteID)
{
    OnboardingTourServices *windows = services();
    if (!isSpringBubblesTarget(noteID) || !windows || !windows->noteIsBubble(noteID) ||
        m_isTransitioning)
        return;
    // Set before the request, so a second dock request returns at the guard above until
    // finishSpringBubbleDock() clears the flag.
    m_isTransitioning = true;
    const int generation = m_tourGeneration;
    transitionOut(false, {});
    const QPointer<OnboardingManager> self(this);
    windows->prepareSpringForTour();
    windows->dockTourNoteBubble(noteID, [self, noteID, generation] {
        if (self)
            self->finishSpringBubbleDock(noteID, generation);
    });
}

void OnboardingManager::finishSpringBubbleDock(const QUuid &noteID, int generation)
{
    m_isTransitioning = false;
    // The callback can come late: generation, step and target must all still match the request, or
    // the tour would skip a step it never finished.
    if (m_isActive && m_tourGeneration == generation &&
        currentStep() == OnboardingStep::SpringBubbles && m_targetNoteID == noteID)
        advanceTour();
}

void OnboardingManager::reportSpringCollapseControlFrame(const QUuid &noteID, const Rect &frame)
{
    if (!isSpringBubblesTarget(noteID) || frame == Rect() || m_springCollapseControlFrame == frame)
        return;
    m_springCollapseControlFrame = frame;
    // Where the chip is, for the end-to-end scripts.
    const QRect chip = ScreenSpace::toQt(frame).toRect();
    qCInfo(lcWindows).noquote() << QStringLiteral("tour collapse chip at %1 %2 %3 %4")
                                       .arg(chip.x())
                                       .arg(chip.y())
                                       .arg(chip.width())
                                       .arg(chip.height());
    if (m_noteCalloutPanel && m_noteCalloutPanel->isVisible())
        positionNoteCallout(noteID);
}

void OnboardingManager::collapseTargetIntoBubble()
{
    OnboardingTourServices *windows = services();
    if (m_targetNoteID.isNull() || !windows)
        return;
    windows->prepareSpringForTour();
    windows->collapseTourNoteToBubble(m_targetNoteID);
}

void OnboardingManager::bringTargetBackFromSpring()
{
    OnboardingTourServices *windows = services();
    if (m_targetNoteID.isNull() || !windows)
        return;
    if (windows->noteIsBubble(m_targetNoteID))
        windows->expandTourNoteBubble(m_targetNoteID);
    else if (!windows->tourNoteWindow(m_targetNoteID))
        windows->openTourNoteWindow(m_targetNoteID);
    // With no stored frame, the next report gets through even when the chip lands on the same
    // spot, since equal frames are dropped.
    m_springCollapseControlFrame.reset();
}

// Whatever the lesson changed on the user's Spring goes back, on every way out of it.
void OnboardingManager::resetSpringTourState()
{
    OnboardingTourServices *windows = services();
    if (windows) {
        windows->endSpringTourPreparation();
        // The services get back the answer prepareTourSpringMouseover() gave, which is why that
        // flag is cleared only further down.
        if (m_springMouseoverPrepared) {
            windows->setTourFanBubbleEmphasis(false);
            windows->endTourSpringMouseover(m_springTourEnabledMouseover);
        }
        if (m_springTourAttachedFan)
            windows->detachTourFanFromSpring();
    }
    m_springMouseoverPrepared = false;
    m_springTourEnabledMouseover = false;
    m_springTourAttachedFan = false;
    m_springMouseoverLayout.reset();
    m_springMouseoverAnchorFrame.reset();
    // A followSpringCallout() tick already scheduled carries the old number, so it returns without
    // scheduling another.
    ++m_springFollowGeneration;
}
