/*
 * Tells whether a compositor blends the windows and signals when that changes. On Wayland and the
 * offscreen platform the answer is fixed to yes; on X11 it is whether the screen's compositor
 * selection has an owner. The constructor takes the first answer, then, where XFixes is available,
 * subscribes to ownership events, which the native event filter passes on to setActive.
 */
#include "platform/desktop/CompositorWatch.h"

#include "model/values/AssignIfChanged.h"
#include "model/values/Logging.h"
#include "platform/desktop/X11Connection.h"

#include <QtCore/QByteArray>
#include <QtGui/QGuiApplication>
#include <xcb/xfixes.h>

namespace {

// The screen number of DISPLAY (":0.1" is screen 1); 0 when none is given.
int displayScreenNumber()
{
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype colon = display.lastIndexOf(':');
    // Searching after the last colon skips dots in a host name: "a.b:0" gives 0 and "a.b:0.1"
    // gives 1.
    const qsizetype dot = display.indexOf('.', colon + 1);
    if (colon < 0 || dot < 0)
        return 0;
    bool ok = false;
    const int screen = display.mid(dot + 1).toInt(&ok);
    return ok ? screen : 0;
}

bool selectionHasOwner(xcb_connection_t *connection, xcb_atom_t selection)
{
    // xcb allocates replies with malloc, hence free as the deleter. A failed request gives null
    // and counts as no owner.
    const X11Connection::OwnedReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection),
                                      nullptr),
        &free);
    return owner && owner->owner != XCB_WINDOW_NONE;
}

// The first event number of XFixes once this client has told the server the version it
// speaks; 0 where the server lacks the extension.
quint8 xfixesFirstEvent(xcb_connection_t *connection)
{
    const xcb_query_extension_reply_t *extension =
        xcb_get_extension_data(connection, &xcb_xfixes_id);
    if (!extension || !extension->present)
        return 0;
    const X11Connection::OwnedReply<xcb_xfixes_query_version_reply_t> version(
        xcb_xfixes_query_version_reply(
            connection,
            xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION,
                                     XCB_XFIXES_MINOR_VERSION),
            nullptr),
        &free);
    return version ? extension->first_event : 0;
}

} // namespace

CompositorWatch &CompositorWatch::shared()
{
    // The first call must come after the application object exists, because the constructor runs
    // once and without one sets up nothing.
    static CompositorWatch watch;
    return watch;
}

CompositorWatch::CompositorWatch()
{
    if (!qGuiApp)
        return;
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")) || platform == QLatin1String("offscreen")) {
        m_active = true;
        return;
    }
    xcb_connection_t *connection = X11Connection::current();
    if (!connection)
        return;
    m_selection = X11Connection::internAtom(
        connection, "_NET_WM_CM_S" + QByteArray::number(displayScreenNumber()));
    if (m_selection == XCB_ATOM_NONE)
        return;
    // Asked once here, since the events tell only of later changes.
    m_active = selectionHasOwner(connection, m_selection);
    m_selectionNotify = xfixesFirstEvent(connection);
    if (!m_selectionNotify)
        return;
    // The server assigns an extension's event numbers at run time, so the type to match is its
    // first number plus this event's offset.
    m_selectionNotify += XCB_XFIXES_SELECTION_NOTIFY;
    // The last two masks cover a compositor that exits or crashes, which gives up the selection
    // without a new owner taking it.
    xcb_xfixes_select_selection_input(
        connection, X11Connection::rootWindow(connection), m_selection,
        XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
            XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
            XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    // xcb only queues requests, so without the flush the subscription could sit in the buffer.
    xcb_flush(connection);
    QCoreApplication::instance()->installNativeEventFilter(this);
    m_filtering = true;
}

CompositorWatch::~CompositorWatch()
{
    // The shared watch is a static and may outlive the application, which then has no filter to
    // remove.
    if (m_filtering && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void CompositorWatch::setActive(bool active)
{
    // One compositor directly replacing another leaves the state as it was and ends here, with no
    // signal.
    if (!assignIfChanged(m_active, active))
        return;
    qCInfo(lcWindows) << (active ? "a compositor blends the windows from now on"
                                 : "no compositor blends the windows from now on");
    Q_EMIT activeChanged(active);
}

bool CompositorWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit only marks events sent by another client, so it is masked off before comparing.
    if ((event->response_type & 0x7f) != m_selectionNotify)
        return false;
    const auto *notify = static_cast<const xcb_xfixes_selection_notify_event_t *>(message);
    if (notify->selection == m_selection)
        setActive(notify->owner != XCB_WINDOW_NONE);
    // Returning false lets the event go on to Qt and other filters.
    return false;
}
