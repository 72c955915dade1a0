#pragma once

#include <QtCore/QObject>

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
    void installMonitor();

    bool isScrolling() const { return m_isScrolling; }

Q_SIGNALS:
    void changed(bool isScrolling);

private:
    struct Private;
    Scheduler &m_scheduler;
    bool m_isScrolling = false;
    bool m_installed = false;
    Private *d = nullptr;
};
