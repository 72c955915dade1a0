/*
 * Filters the application's raw xcb events for a change of _NET_FRAME_EXTENTS on the watched
 * window and queues frameChanged for it. The filter only listens: it returns false on each path,
 * so Qt still handles the event.
 */
#include "platform/desktop/WindowFrameWatch.h"

#include "platform/desktop/X11Connection.h"

#include <QtCore/QCoreApplication>

WindowFrameWatch::WindowFrameWatch(QObject *parent) : QObject(parent)
{
    xcb_connection_t *connection = X11Connection::current();
    if (!connection)
        return;
    m_frameExtentsAtom = X11Connection::internAtom(connection, "_NET_FRAME_EXTENTS");
    if (m_frameExtentsAtom != XCB_ATOM_NONE)
        QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowFrameWatch::~WindowFrameWatch()
{
    // A set atom also marks that the filter was installed. The application may be gone by now,
    // taking its filter list with it.
    if (m_frameExtentsAtom != XCB_ATOM_NONE && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void WindowFrameWatch::watch(QWindow *window)
{
    m_window = window;
}

bool WindowFrameWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (!m_window || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks an event sent by another client; masking it off lets both kinds match.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
    // The handle is tested before winId(), which would otherwise create a native window from
    // inside the filter.
    if (change->atom != m_frameExtentsAtom || !m_window->handle() ||
        change->window != xcb_window_t(m_window->winId()))
        return false;
    // Qt marks its frame margins stale when it handles the same event, after this filter.
    QMetaObject::invokeMethod(this, &WindowFrameWatch::frameChanged, Qt::QueuedConnection);
    return false;
}
