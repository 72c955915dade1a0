/*
 * Picks the note the tour works on, and judges from its window when the peek lesson is over. Each
 * peek change queues two checks: a prompt one that only records a hidden window, and one after
 * peekSettleSeconds that can also advance the tour. They share m_peekTourSawNoteHidden, and the
 * generation captured at the change drops checks that have outlived it.
 */
#include "settings/onboarding/OnboardingManager.h"

#include "platform/time/Scheduler.h"
#include "settings/onboarding/OnboardingTourPanel.h"
#include "windows/services/OnboardingTourServices.h"

#include <QtWidgets/QWidget>

namespace {

// The two limits leave a gap: a window at 0.05 is too faint to be chosen as the target, yet does
// not count as hidden by peek.
constexpr double plainlyVisibleAlpha = 0.08;
constexpr double hiddenAlpha = 0.01;

} // namespace

// The most recently viewed note plainly on this desktop, else a bubble brought back, else any
// open note, else the store's first, opened.
std::optional<QUuid> OnboardingManager::chooseTargetNote()
{
    OnboardingTourServices *windows = services();
    if (!windows)
        return std::nullopt;
    const QList<QUuid> open = windows->openNotesByLastViewed();
    for (const QUuid &id : open) {
        if (windows->noteIsBubble(id))
            continue;
        const QWidget *window = windows->tourNoteWindow(id);
        if (window && window->isVisible() && windows->tourNoteWindowAlpha(id) > plainlyVisibleAlpha &&
            !window->size().isEmpty() && windows->tourNoteWindowIsOnActiveDesktop(id))
            return id;
    }
    for (const QUuid &id : open) {
        if (windows->noteIsBubble(id)) {
            windows->expandTourNoteBubble(id);
            return id;
        }
    }
    const std::optional<QUuid> candidate =
        open.isEmpty() ? windows->firstStoredNote() : std::optional<QUuid>(open.first());
    // Open notes that get this far are neither bubbles nor plainly visible, so they are opened
    // again as well. A failed opening leaves the tour without a target.
    if (!candidate || !windows->openTourNoteWindow(*candidate))
        return std::nullopt;
    return candidate;
}

bool OnboardingManager::isTargetHiddenForPeek() const
{
    const OnboardingTourServices *windows = services();
    if (m_targetNoteID.isNull() || !windows)
        return false;
    return isTargetWindowHidden() || windows->tourNoteWindowAlpha(m_targetNoteID) < hiddenAlpha;
}

// A pending hide counts as hidden already, but opacity does not count here;
// isTargetHiddenForPeek() adds that.
bool OnboardingManager::isTargetWindowHidden() const
{
    const OnboardingTourServices *windows = services();
    if (m_targetNoteID.isNull() || !windows)
        return false;
    const QWidget *window = windows->tourNoteWindow(m_targetNoteID);
    return windows->peekHideIsPending(m_targetNoteID) || !window || !window->isVisible();
}

// Leaving the peek step with the note still hidden brings it back for the steps after.
void OnboardingManager::leavePeekStep()
{
    if (currentStep() != OnboardingStep::Peek)
        return;
    m_peekTourSawNoteHidden = false;
    if (!isTargetHiddenForPeek())
        return;
    OnboardingTourServices *windows = services();
    if (m_targetNoteID.isNull() || !windows)
        return;
    // peekStateDidChange() returns while this is set, so the tour's own peek is not taken for the
    // user's.
    m_isRestoringPeekForTour = true;
    windows->peekTourNote(m_targetNoteID);
    m_isRestoringPeekForTour = false;
    if (isTargetWindowHidden()) {
        windows->openTourNoteWindow(m_targetNoteID);
        if (QWidget *window = windows->tourNoteWindow(m_targetNoteID))
            window->setWindowOpacity(1);
    }
}

// The peek step is done once the note was hidden and has come back.
void OnboardingManager::peekStateDidChange()
{
    if (!m_isActive || m_stepIndex != int(OnboardingStep::Peek) || m_isRestoringPeekForTour ||
        m_isTransitioning)
        return;
    const int generation = m_tourGeneration;
    m_scheduler.post(this, [this, generation] { peekKeepVisibleCheck(generation); });
    m_scheduler.schedule(Clock::seconds(peekSettleSeconds), this,
                         [this, generation] { peekSettleCheck(generation); });
}

// Catches a short hide: a note gone and back before the settle check would otherwise look as if it
// had never been hidden.
void OnboardingManager::peekKeepVisibleCheck(int generation)
{
    if (!m_isActive || m_stepIndex != int(OnboardingStep::Peek) ||
        m_tourGeneration != generation)
        return;
    if (isTargetWindowHidden())
        m_peekTourSawNoteHidden = true;
}

void OnboardingManager::peekSettleCheck(int generation)
{
    if (!m_isActive || m_stepIndex != int(OnboardingStep::Peek) ||
        m_tourGeneration != generation || m_isTransitioning)
        return;
    // Hiding sets the flag and the step stays; the check after the note's return finds it visible
    // with the flag set, and advances.
    if (isTargetHiddenForPeek())
        m_peekTourSawNoteHidden = true;
    else if (m_peekTourSawNoteHidden)
        advanceTour();
}
