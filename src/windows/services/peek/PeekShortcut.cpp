/*
 * Turns the global peek shortcut and the Peek Last Note command into calls on the peek services,
 * which are made on first use and owned here. A shortcut press passes the debounce, acts on the
 * peek and then informs the tour, so the tour looks at the state after the peek.
 */
#include "windows/services/peek/PeekShortcut.h"

#include "platform/time/Scheduler.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/services/GlobalShortcutRegistry.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/StackServices.h"
#include "windows/services/peek/PeekServices.h"

PeekShortcut::PeekShortcut(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_scheduler(context.scheduler), m_shell(context.shell)
{}

PeekShortcut::~PeekShortcut() = default;

void PeekShortcut::handlePeekCommand(const GlobalShortcutInvocation &invocation)
{
    // A monotonic clock: a wall-clock change must not swallow or repeat a press.
    const Clock::Instant now = m_scheduler.clock().monotonicNow();
    // Time is measured from the last accepted press, as an ignored one does not move the mark.
    // With presses at 0, 0.6 and 1.2 times the interval, the second is dropped and the third goes
    // through.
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
    m_windows.onboardingTour().peekStateDidChange();
}

void PeekShortcut::peekLastNote()
{
    PeekServices *peeks = peek();
    std::optional<QUuid> noteID = peeks ? peeks->resolveStackDragPeekTarget() : std::nullopt;
    if (!noteID)
        noteID = m_windows.lastUsedNoteID();
    if (!noteID) {
        if (m_shell.application.openLibrary)
            m_shell.application.openLibrary();
        return;
    }
    if (peeks)
        peeks->revealNote(*noteID);
    else
        m_windows.openNoteWindow(*noteID, true, true, false);
}

PeekServices *PeekShortcut::peek()
{
    // The instance arrives through adoptPeek and may still be absent after this request, so
    // callers check for null.
    if (!m_peek)
        m_windows.stack().ensurePeek();
    return m_peek.get();
}

void PeekShortcut::adoptPeek(std::unique_ptr<PeekServices> peek)
{
    m_peek = std::move(peek);
}
