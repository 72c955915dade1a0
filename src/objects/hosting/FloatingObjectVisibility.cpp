/*
 * Works out whether a card can be seen and reports changes through a callback. An event filter on
 * the view, its ancestors and its window leads to reevaluate(), which compares a fresh answer with
 * the stored one. Events that can give the view another window lead to start(), which rebuilds all
 * registrations. Clock and sleep monitors are shared by the process and call the callback
 * directly. Trackers that have started are kept in a list so that new monitors can reach them.
 */
#include "objects/hosting/FloatingObjectVisibility.h"

#include "model/values/AssignIfChanged.h"
#include "platform/time/ClockChangeMonitor.h"
#include "platform/time/SystemSleepMonitor.h"

#include <QtCore/QEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

namespace {

// Guarded pointers: a monitor that is destroyed reads as null here, and start() then skips it.
QPointer<ClockChangeMonitor> g_clock;
QPointer<SystemSleepMonitor> g_sleep;

// The trackers started so far: sources set later (after a launch has painted) reach them too.
QList<QPointer<FloatingObjectVisibility>> &startedTrackers()
{
    static QList<QPointer<FloatingObjectVisibility>> trackers;
    return trackers;
}

} // namespace

FloatingObjectVisibility::FloatingObjectVisibility(QWidget &view, std::function<void()> onChange)
    : m_view(&view), m_onChange(std::move(onChange))
{
    // The filter is in place before the first start(), so showing or reparenting the view is
    // enough to start the tracker.
    view.installEventFilter(this);
}

FloatingObjectVisibility::~FloatingObjectVisibility()
{
    stopWatching();
    // The view's filter dates from the constructor, so it must go even if start() never ran and
    // nothing is in the watched list.
    if (m_view)
        m_view->removeEventFilter(this);
    startedTrackers().removeAll(this);
}

void FloatingObjectVisibility::setTimeSources(ClockChangeMonitor *clock, SystemSleepMonitor *sleep)
{
    g_clock = clock;
    g_sleep = sleep;
    startedTrackers().removeAll(nullptr);
    // Walks a copy, because start() can run a callback that starts or destroys other trackers and
    // so changes the list. The null check below skips those destroyed on the way.
    const QList<QPointer<FloatingObjectVisibility>> trackers = startedTrackers();
    for (const QPointer<FloatingObjectVisibility> &tracker : trackers)
        if (tracker)
            tracker->start();
}

// Also takes the filter off the view itself, which is in the watched list after a start; start()
// puts it back at once.
void FloatingObjectVisibility::stopWatching()
{
    for (const QPointer<QObject> &watched : std::as_const(m_watched))
        if (watched)
            watched->removeEventFilter(this);
    m_watched.clear();
    for (const auto &connection : std::as_const(m_connections))
        QObject::disconnect(connection);
    m_connections.clear();
}

void FloatingObjectVisibility::start()
{
    stopWatching();
    if (!startedTrackers().contains(this))
        startedTrackers().append(this);
    if (m_view) {
        // The view and every ancestor: moves (scrolling), resizes, showing and hiding.
        for (QWidget *w = m_view; w; w = w->parentWidget()) {
            w->installEventFilter(this);
            m_watched.append(w);
        }
        // A top-level widget has no window handle until its native window is created. Until then
        // neither the window nor the time sources are connected; the view's Show event starts the
        // tracker again.
        if (QWindow *window = m_view->window()->windowHandle()) {
            window->installEventFilter(this);
            m_watched.append(window);
            // Queued, so the check runs from the event loop after the code that set the opacity
            // has returned. A call still pending after a restart does no harm, since reevaluate()
            // acts only on a change.
            m_connections.append(connect(window, &QWindow::opacityChanged, this,
                                         &FloatingObjectVisibility::reevaluate,
                                         Qt::QueuedConnection));
            // Bypasses reevaluate(): the time shown may be wrong although the visibility is the
            // same.
            const auto changed = [this] {
                if (m_onChange)
                    m_onChange();
            };
            if (g_clock) {
                m_connections.append(
                    connect(g_clock, &ClockChangeMonitor::systemClockChanged, this, changed));
                m_connections.append(
                    connect(g_clock, &ClockChangeMonitor::timeZoneChanged, this, changed));
            }
            if (g_sleep)
                m_connections.append(connect(g_sleep, &SystemSleepMonitor::didWake, this, changed));
        }
    }
    reevaluate();
}

bool FloatingObjectVisibility::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    // The view moving into a window, or out of one, asks for that window's events.
    case QEvent::ParentChange:
        if (watched == m_view)
            start();
        break;
    case QEvent::Show:
    case QEvent::Hide:
        // Only the view's own showing or hiding rebuilds the registrations; for an ancestor or the
        // window a fresh check is enough.
        if (watched == m_view)
            start();
        else
            reevaluate();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Expose:
    case QEvent::WindowStateChange:
        reevaluate();
        break;
    default:
        break;
    }
    // Never consumes an event: the tracker only observes.
    return false;
}

bool FloatingObjectVisibility::computeVisible() const
{
    if (!m_view)
        return false;
    const QWidget *top = m_view->window();
    const QWindow *window = top ? top->windowHandle() : nullptr;
    if (!window || !window->isVisible() || !window->isExposed())
        return false;
    // Written as a negation so that a not-a-number counts as hidden; an opacity of exactly 0.05
    // does too.
    if (!(window->opacity() > minimumOpacity))
        return false;
    if (!m_view->isVisible())
        return false;
    return !m_view->visibleRegion().isEmpty();
}

void FloatingObjectVisibility::reevaluate()
{
    const bool visible = computeVisible();
    // The stored answer is updated before the callback, so isVisible() is already right inside it.
    // It begins as false, so a first check that finds the card hidden stays silent.
    if (!assignIfChanged(m_isVisible, visible))
        return;
    if (m_onChange)
        m_onChange();
}
