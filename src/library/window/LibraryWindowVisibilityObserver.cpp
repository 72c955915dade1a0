/*
 * Turns a top-level window's signals and events into calls of an action that takes visible or
 * hidden. Construction and update() post an attach; once that runs it finds the native window,
 * starts watching if it is a different one, and reports the state once. Later signals and expose
 * events go through report(), which passes on visible at once and leaves hidden to a delayed
 * recheck. These paths share one pending recheck, so the latest report decides whether one is
 * still due.
 */
#include "library/window/LibraryWindowVisibilityObserver.h"

#include "platform/time/Scheduler.h"

#include <QtCore/QEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

LibraryWindowVisibilityObserver::LibraryWindowVisibilityObserver(QWidget *view,
                                                                 Scheduler &scheduler,
                                                                 ChangeAction onChange)
    : QObject(view), m_view(view), m_scheduler(scheduler)
{
    attachLater(std::move(onChange));
}

LibraryWindowVisibilityObserver::~LibraryWindowVisibilityObserver()
{
    stopWatching();
    cancelPendingHide();
}

void LibraryWindowVisibilityObserver::update(ChangeAction onChange)
{
    attachLater(std::move(onChange));
}

bool LibraryWindowVisibilityObserver::windowIsVisible(const QWindow *window)
{
    return window && window->isVisible() && !(window->windowStates() & Qt::WindowMinimized) &&
           window->isExposed();
}

void LibraryWindowVisibilityObserver::attachLater(ChangeAction onChange)
{
    // Each refresh gets its own report, so earlier pending attaches are kept.
    m_scheduler.post(this, [this, onChange = std::move(onChange)] { attach(onChange); });
}

void LibraryWindowVisibilityObserver::attach(const ChangeAction &onChange)
{
    // This runs a turn after it was posted, so the view may be gone or still lack a native window;
    // returning leaves any existing watch as it was.
    if (!m_view)
        return;
    QWidget *topLevel = m_view->window();
    QWindow *window = topLevel->windowHandle();
    if (!window)
        return;
    if (window != m_window)
        watch(window, topLevel, onChange);
    report(windowIsVisible(window), onChange);
}

void LibraryWindowVisibilityObserver::watch(QWindow *window, QWidget *topLevel,
                                            ChangeAction onChange)
{
    // Must come before the members are overwritten, because stopWatching() finds the old window
    // and widget through them to remove its filters.
    stopWatching();
    m_window = window;
    m_topLevel = topLevel;
    m_watchAction = std::move(onChange);

    const auto reportCurrent = [this] {
        report(windowIsVisible(m_window), m_watchAction);
    };
    m_connections.append(connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible && m_closing)
            reportClosed();
        else
            report(windowIsVisible(m_window), m_watchAction);
    }));
    m_connections.append(connect(window, &QWindow::windowStateChanged, this, reportCurrent));
    // Becoming active counts as visible in itself: the action gets true without asking
    // windowIsVisible(), and a recheck already waiting is dropped.
    m_connections.append(connect(window, &QWindow::activeChanged, this, [this] {
        if (!m_window || !m_window->isActive())
            return;
        cancelPendingHide();
        m_watchAction(true);
    }));
    // Exposure has no signal; the close is seen on the widget, where it can be refused.
    window->installEventFilter(this);
    topLevel->installEventFilter(this);
}

void LibraryWindowVisibilityObserver::stopWatching()
{
    for (const auto &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    if (m_window)
        m_window->removeEventFilter(this);
    if (m_topLevel)
        m_topLevel->removeEventFilter(this);
    m_window = nullptr;
    m_topLevel = nullptr;
}

bool LibraryWindowVisibilityObserver::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Expose) {
        report(windowIsVisible(m_window), m_watchAction);
    } else if (watched == m_topLevel && event->type() == QEvent::Close) {
        // The hide of an accepted close follows within this call; a refused one never hides.
        m_closing = true;
        // Clears the flag after a refused close, so that a later plain hide takes the delayed
        // route instead of being reported at once.
        m_scheduler.post(this, [this] { m_closing = false; });
    }
    return QObject::eventFilter(watched, event);
}

void LibraryWindowVisibilityObserver::report(bool visible, const ChangeAction &onChange)
{
    // The newest report replaces the waiting one: hidden at 0 s and again at 0.4 s is rechecked at
    // 1.0 s, while visible at 0.4 s leaves nothing to recheck.
    cancelPendingHide();
    if (visible) {
        onChange(true);
        return;
    }
    // The recheck passes on whatever holds by then, so it can also report true; a window destroyed
    // in the meantime counts as hidden.
    m_pendingHide = m_scheduler.schedule(hideRecheckDelay(), this,
                                         [this, onChange] { onChange(windowIsVisible(m_window)); });
}

void LibraryWindowVisibilityObserver::reportClosed()
{
    m_closing = false;
    // A recheck left from an earlier cover would otherwise report hidden a second time.
    cancelPendingHide();
    m_watchAction(false);
}

void LibraryWindowVisibilityObserver::cancelPendingHide()
{
    m_pendingHide.cancel();
    m_pendingHide = {};
}
