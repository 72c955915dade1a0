#include "windows/manager/NoteWindowManager.h"

#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"

void NoteWindowManager::performPeekCommand(const std::optional<QUuid> &noteID, bool appWasActive)
{
    // A monotonic clock: a wall-clock change must not swallow or repeat a press.
    const Clock::Instant now = m_scheduler.clock().monotonicNow();
    if (m_lastPeekCommandAt &&
        now - *m_lastPeekCommandAt < Clock::seconds(peekCommandDebounceSeconds))
        return;
    m_lastPeekCommandAt = now;
    if (appWasActive && m_shell.peekWhileActive)
        m_shell.peekWhileActive(noteID);
    else if (!appWasActive && m_shell.peekNote)
        m_shell.peekNote(noteID, false);
    else
        qCInfo(lcShortcuts) << "Peek Note: no peek here yet";
}
