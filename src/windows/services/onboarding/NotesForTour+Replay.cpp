/*
 * Starts the first run over: a running tour is stopped, the visible note windows fade out
 * together, and then the reset marks the notes closed, clears two onboarding preferences and opens
 * a new welcome note. The reset runs after the fade, or at once when there is nothing to fade. The
 * welcome window and its picker follow after a further short delay.
 */
#include "windows/services/onboarding/NotesForTour.h"

#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/launch/WelcomeNote.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/PreferenceAssignment.h"
#include "windows/window/NoteWindow.h"
#include "windows/window/WindowFadeIn.h"

#include <QtCore/QPointer>

void NotesForTour::replayOnboardingTour()
{
    OnboardingTour &tour = m_windows.onboardingTour();
    if (tour.isActive())
        tour.stop();

    // A window at zero opacity counts as not visible, so it neither takes part in the fade nor
    // delays the reset.
    QList<QWidget *> visible;
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        NoteWindow *noteWindow = m_windows.window(noteID);
        if (noteWindow && noteWindow->isVisible() && noteWindow->alphaValue() > 0)
            visible.append(noteWindow);
    }
    if (visible.isEmpty()) {
        resetForOnboardingTour();
        return;
    }
    QList<QPointer<NoteWindow>> fading;
    // Guarded pointers, because a window can be destroyed while the fade runs and the closing step
    // still goes through the whole list.
    for (QWidget *fadingWindow : std::as_const(visible))
        fading.append(static_cast<NoteWindow *>(fadingWindow));
    // Owned by the room: the reset comes even if every window is torn down on the way.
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

void NotesForTour::resetForOnboardingTour()
{
    // Walks a copy of the list, since marking a note closed writes to the store that the list came
    // from.
    for (const NoteRecord &note : QList<NoteRecord>(m_store.notes())) {
        if (note.isOpen)
            m_store.updateNote(note.id, false, &NoteStore::markClosed);
    }
    assignPreference(m_store, &AppPreferences::hasChosenDefaultTheme, false);
    assignPreference(m_store, &AppPreferences::hasSeenOnboarding, false);

    const QUuid welcomeID = m_windows.room<WelcomeNote>().createWelcomeNote();
    m_scheduler.schedule(Clock::seconds(welcomeReopenDelaySeconds), this, [this, welcomeID] {
        // The picker comes after the window has been requested, so there is a welcome note for it
        // to go with.
        m_windows.openNoteWindow(welcomeID, true, true, false);
        m_windows.room<WelcomeNote>().presentWelcomePicker();
    });
}
