#pragma once

#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>

class QWidget;
class QWindow;
class Scheduler;

// Tells the library view whether its window can be seen: shown, not minimised and exposed. A
// window that becomes visible or active is reported visible at once; one that turns invisible is
// reported only if it is still invisible 0.6 s later, so a brief cover or a quick
// minimise-and-restore reports nothing hidden. Closing reports invisible at once.
//
// The view creates one and calls update() on every refresh of its own; each creation and update
// attaches one turn later (so the view is in its window by then) and reports the current
// visibility once. Reports are not de-duplicated: the receiver must accept repeated values. The
// window is watched from the first attach that finds it; its reports go to the action of that
// attach, later attaches report through their own. A view whose window has no native window yet
// reports nothing; the next update tries again.
class LibraryWindowVisibilityObserver final : public QObject
{
public:
    using ChangeAction = std::function<void(bool visible)>;

    // How long a window must stay invisible before that is reported.
    static Clock::Duration hideRecheckDelay() { return Clock::seconds(0.6); }

    LibraryWindowVisibilityObserver(QWidget *view, Scheduler &scheduler, ChangeAction onChange);
    ~LibraryWindowVisibilityObserver() override;

    void update(ChangeAction onChange);

    // Mapped, not minimised and exposed; false for no window.
    static bool windowIsVisible(const QWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attachLater(ChangeAction onChange);
    void attach(const ChangeAction &onChange);
    void watch(QWindow *window, QWidget *topLevel, ChangeAction onChange);
    void stopWatching();
    void report(bool visible, const ChangeAction &onChange);
    void reportClosed();
    void cancelPendingHide();

    QPointer<QWidget> m_view;
    Scheduler &m_scheduler;
    QPointer<QWindow> m_window;
    QPointer<QWidget> m_topLevel;
    ChangeAction m_watchAction;
    QList<QMetaObject::Connection> m_connections;
    ScheduledWork m_pendingHide;
    bool m_closing = false; // a close is being answered
};
