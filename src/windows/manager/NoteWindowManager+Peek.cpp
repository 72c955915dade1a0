/*
 * Handles the peek shortcut and hands out the peek services, which are requested on first demand
 * and owned here. A press must pass the debounce before it starts a peek and the onboarding tour
 * is told.
 */
#include "windows/manager/NoteWindowManager.h"

#include "platform/time/Scheduler.h"
#include "windows/services/GlobalShortcutRegistry.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/peek/PeekServices.h"
#include "windows/services/StackServices.h"

void NoteWindowManager::handlePeekCommand(const GlobalShortcutInvocation &invocation)
{
    // A monotonic clock: a wall-clock change must not swallow or repeat a press.
    const Clock::Instant now = m_scheduler.clock().monotonicNow();
    // Dropped presses do not move the timestamp, so the interval runs from the last accepted one:
    // with an interval d, presses at 0, 0.6d and 1.2d act at 0 and 1.2d.
    if (m_lastPeekCommandAt &&
        now - *m_lastPeekCommandAt < Clock::seconds(peekCommandDebounceSeconds))
        return;
    m_lastPeekCommandAt = now;
    m_appWasAlreadyActive = invocation.appWasActive;
    PeekServices *peeks = peek();
    if (!peeks)
        return;
    if (invocation.preservesMouseDrag)
        peeks->peekNoteKeepingDrag(std::nullopt);
    else
        peeks->peekNote(std::nullopt, false);
    onboardingTour().peekStateDidChange();
}

PeekServices *NoteWindowManager::peek()
{
    if (!m_peek)
        stack().ensurePeek();
    // Read again after ensurePeek and possibly still null, hence the check in handlePeekCommand.
    return m_peek.get();
}

void NoteWindowManager::adoptPeek(std::unique_ptr<PeekServices> peek)
{
    m_peek = std::move(peek);
}
