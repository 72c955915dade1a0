/*
 * Answers whether a note is the tour's current target, and replays the tour from the start. A
 * replay stops a running tour, fades out and hides the windows in sight, closes the open notes,
 * clears the two first-run preferences and makes a new welcome note, which opens with the theme
 * picker after a delay.
 */
#include "windows/manager/NoteWindowManager.h"

#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/window/NoteWindow.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/PreferenceAssignment.h"
#include "windows/window/WindowFadeIn.h"

bool NoteWindowManager::tourPointsAtSettingsOf(const QUuid &noteID) const
{
    // The null test keeps a null id from matching a tour whose target is also null.
    const OnboardingTour &tour = onboardingTour();
    return tour.isActive() && tour.stepIndex() == int(OnboardingStep::RightClickNote) &&
           !noteID.isNull() && tour.targetNoteID() == noteID;
}

bool NoteWindowManager::isSpringBubblesStepTarget(const QUuid &noteID) const
{
    return onboardingTour().isSpringBubblesTarget(noteID);
}

void NoteWindowManager::noteCollapsedByUser(const QUuid &noteID)
{
    onboardingTour().dockTargetBubbleIntoSpring(noteID);
}

bool NoteWindowManager::isTourTargetNote(const QUuid &noteID) const
{
    return onboardingTour().isTourTargetNote(noteID);
}

void NoteWindowManager::replayOnboardingTour()
{
    OnboardingTour &tour = onboardingTour();
    if (tour.isActive())
        tour.stop();

    QList<QWidget *> visible;
    for (const QUuid &noteID : std::as_const(m_windowOrder)) {
        NoteWindow *noteWindow = window(noteID);
        // A window at alpha 0 is already out of sight, so it does not hold up the reset with a
        // fade.
        if (noteWindow && noteWindow->isVisible() && noteWindow->alphaValue() > 0)
            visible.append(noteWindow);
    }
    if (visible.isEmpty()) {
        resetForOnboardingTour();
        return;
    }
    QList<QPointer<NoteWindow>> fading;
    // The cast holds because the list was filled from note windows only. Guarded pointers let a
    // window be destroyed during the fade.
    for (QWidget *fadingWindow : std::as_const(visible))
        fading.append(static_cast<NoteWindow *>(fadingWindow));
    // Owned by the manager: the reset comes even if every window is torn down on the way.
    animateWindowOpacity(*this, visible, 0, tourReplayFadeMs, [this, fading] {
        for (const QPointer<NoteWindow> &noteWindow : fading) {
            if (!noteWindow)
                continue;
            noteWindow->orderOut();
            // Fully opaque again for whenever the note is opened later.
            noteWindow->setAlphaValue(1);
        }
        resetForOnboardingTour();
    });
}

void NoteWindowManager::resetForOnboardingTour()
{
    // The loop walks its own copy, so updating the store inside it cannot disturb the iteration.
    for (const NoteRecord &note : QList<NoteRecord>(m_store.notes())) {
        if (note.isOpen)
            m_store.updateNote(note.id, false, &NoteStore::markClosed);
    }
    assignPreference(m_store, &AppPreferences::hasChosenDefaultTheme, false);
    assignPreference(m_store, &AppPreferences::hasSeenOnboarding, false);

    // Made after the loop above, which would otherwise close it along with the rest.
    const QUuid welcomeID = createWelcomeNote();
    m_scheduler.schedule(Clock::seconds(welcomeReopenDelaySeconds), this, [this, welcomeID] {
        openNoteWindow(welcomeID, true, true, false);
        presentWelcomePicker();
    });
}
