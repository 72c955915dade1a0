#pragma once

#include "platform/time/Clock.h"
#include "windows/manager/rooms/shell/ShellFamilies.h"

#include <memory>
#include <optional>

class NoteWindowRegistry;
class PeekServices;
class Scheduler;
struct GlobalShortcutInvocation;
struct NoteWindowRoomContext;

// The peek key and Peek Last Note, and the peek the stacks make on first use, kept here for
// the windows' life: it outlives the stacks, which hold it by reference. A second press of the
// key within the debounce does nothing; held mouse buttons keep their drag, the note shows
// without taking the keyboard. Main thread only.
class PeekShortcut
{
public:
    explicit PeekShortcut(const NoteWindowRoomContext &context);
    ~PeekShortcut();

    static constexpr double peekCommandDebounceSeconds = 0.27;
    void handlePeekCommand(const GlobalShortcutInvocation &invocation);
    // Peek Last Note: the note of the stack last dragged as a whole, else the last used note,
    // comes into view with its bubble, stack or closed stack; with neither the library opens.
    void peekLastNote();
    // The peek, made by the stacks on first use; none without stacks.
    PeekServices *peek();
    // The peek if something made it already: for telling it of what only ends a peek.
    PeekServices *peekIfMade() const { return m_peek.get(); }
    void adoptPeek(std::unique_ptr<PeekServices> peek);
    // Whether the program was the active one when the last global shortcut fired.
    bool appWasAlreadyActive() const { return m_appWasAlreadyActive; }

private:
    NoteWindowRegistry &m_windows;
    Scheduler &m_scheduler;
    const ShellFamilies m_shell;
    std::unique_ptr<PeekServices> m_peek;
    bool m_appWasAlreadyActive = false;
    std::optional<Clock::Instant> m_lastPeekCommandAt;
};
