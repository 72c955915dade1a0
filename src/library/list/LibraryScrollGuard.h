#pragma once

#include "platform/time/ScheduledWork.h"

#include <QtCore/QObject>
#include <optional>

class Scheduler;

// Whether the user is scrolling with the wheel: true from the first wheel event, false 0.12 s
// after the last. Rows and cards skip hover effects meanwhile. `changed` fires only when the
// flag flips. One application event monitor, installed on first use.
class LibraryScrollGuard final : public QObject
{
    Q_OBJECT

public:
    explicit LibraryScrollGuard(Scheduler &scheduler);
    ~LibraryScrollGuard() override;

    static LibraryScrollGuard &shared();
    // Installs the wheel monitor and the pointer record's press monitor, once.
    static void install();
    // This guard's wheel monitor alone, once.
    void installMonitor();

    bool isScrolling() const { return m_isScrolling; }

Q_SIGNALS:
    void changed(bool isScrolling);

private:
    void noteWheel();
    void setScrolling(bool isScrolling);

    Scheduler &m_scheduler;
    bool m_isScrolling = false;
    std::optional<quint64> m_monitor;
    // Sets the flag back to false once the wheel has been still long enough.
    ScheduledWork m_clearWork;
};
