#pragma once

#include "model/library/LibraryClickModifiers.h"
#include "platform/time/Clock.h"

#include <QtCore/QtGlobal>
#include <optional>

class Clock;

// The modifier keys and time of the last left press in the library window, so a click handled
// after the press still knows which keys were held at it. One non-consuming application event
// monitor, keyed on the window's name; the time is the monotonic clock's at the press.
class LibraryPointerEventState
{
public:
    explicit LibraryPointerEventState(const Clock &clock);
    ~LibraryPointerEventState();
    LibraryPointerEventState(const LibraryPointerEventState &) = delete;
    LibraryPointerEventState &operator=(const LibraryPointerEventState &) = delete;

    static LibraryPointerEventState &shared();

    // Adds the press monitor once; later calls do nothing.
    void installMonitor();
    // The keys recorded at a press within the double-click interval plus 0.25 s; otherwise the
    // keys held now.
    LibraryClickModifiers resolvedClickModifiers() const;

    LibraryClickModifiers lastMouseDownModifiers() const { return m_lastModifiers; }

private:
    const Clock &m_clock;
    // The press monitor's token; none until installed.
    std::optional<quint64> m_monitor;
    LibraryClickModifiers m_lastModifiers;
    std::optional<Clock::Instant> m_lastMouseDown;
};
