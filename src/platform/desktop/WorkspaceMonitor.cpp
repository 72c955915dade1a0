/*
 * Turns changes of the root window's _NET_CURRENT_DESKTOP into currentDesktopChanged. The
 * constructor makes sure the server reports root property changes, then installs a native event
 * filter; the filter queues reportIfChanged, which reads the desktop anew and compares it with the
 * last one seen. Questions about desktops and windows go to VirtualDesktops, so both classes give
 * the same answers.
 */
#include "platform/desktop/WorkspaceMonitor.h"

#include "model/values/AssignIfChanged.h"
#include "platform/desktop/VirtualDesktops.h"
#include "platform/desktop/X11Connection.h"

#include <QtCore/QAbstractNativeEventFilter>
#include <QtCore/QCoreApplication>
#include <memory>

namespace {

class XcbWorkspaceMonitor final : public WorkspaceMonitor, private QAbstractNativeEventFilter
{
public:
    XcbWorkspaceMonitor()
    {
        // Looked up once, when the single instance is made. Without X11 at that moment no filter
        // is installed and no change is signalled later, so the application object must exist
        // before the first call of system().
        xcb_connection_t *connection = X11Connection::current();
        if (!connection)
            return;
        m_currentDesktopAtom = X11Connection::internAtom(connection, "_NET_CURRENT_DESKTOP");
        if (m_currentDesktopAtom == XCB_ATOM_NONE)
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        watchRootProperties(connection, m_root);
        QCoreApplication::instance()->installNativeEventFilter(this);
        // The starting point for the comparison in reportIfChanged; without it the first event
        // would be measured against none.
        m_lastDesktop = currentDesktop();
    }

    ~XcbWorkspaceMonitor() override
    {
        // Removing a filter that the constructor did not get to install does nothing.
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool isAvailable() const override { return currentDesktop().has_value(); }

    std::optional<quint32> currentDesktop() const override
    {
        return VirtualDesktops::system().activeDesktop();
    }

    bool showsOnCurrentDesktop(const QWindow &window) const override
    {
        return VirtualDesktops::system().isOnActiveDesktop(window);
    }

private:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
        // Other root properties change often; only this one costs a read from the server.
        if (change->window != m_root || change->atom != m_currentDesktopAtom)
            return false;
        // Compared after the event has been handled: the property is read on the next turn.
        QMetaObject::invokeMethod(this, [this] { reportIfChanged(); }, Qt::QueuedConnection);
        return false;
    }

    void reportIfChanged()
    {
        const std::optional<quint32> desktop = currentDesktop();
        // A switch from desktop 0 to 1 and back before the queued call runs reads 0 again and
        // signals nothing.
        if (!assignIfChanged(m_lastDesktop, desktop))
            return;
        Q_EMIT currentDesktopChanged();
    }

    // Qt watches the root window's properties already; the mask is widened only if not.
    static void watchRootProperties(xcb_connection_t *connection, xcb_window_t root)
    {
        // Waits for the server's reply, which is freed on leaving the function.
        const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
            xcb_get_window_attributes_reply(connection,
                                            xcb_get_window_attributes(connection, root), nullptr),
            &free);
        if (!attributes || (attributes->your_event_mask & XCB_EVENT_MASK_PROPERTY_CHANGE))
            return;
        // The server replaces this connection's whole mask on the window, so the bits already
        // selected are kept in; without them Qt would stop getting its other root events.
        const quint32 mask = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }

    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_currentDesktopAtom = XCB_ATOM_NONE;
    std::optional<quint32> m_lastDesktop;
};

} // namespace

WorkspaceMonitor &WorkspaceMonitor::system()
{
    // Made once and not deleted, so no destructor runs at exit, when the application object may be
    // gone.
    static XcbWorkspaceMonitor *monitor = new XcbWorkspaceMonitor;
    return *monitor;
}
