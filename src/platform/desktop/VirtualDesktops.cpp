/*
 * Reads and sets a window's desktop through the EWMH properties _NET_WM_DESKTOP on the window and
 * _NET_CURRENT_DESKTOP on the root. Reads go through cardinalProperty and yield none when the
 * connection, atom or value is missing; changes go through requestDesktop. Nothing is cached, so
 * each question asks the X server again and waits for its reply.
 */
#include "platform/desktop/VirtualDesktops.h"

#include "platform/desktop/X11Connection.h"

#include <QtGui/QWindow>
#include <memory>

namespace {

std::optional<quint32> cardinalProperty(xcb_connection_t *connection, xcb_window_t window,
                                        const QByteArray &name)
{
    const xcb_atom_t atom = X11Connection::internAtom(connection, name);
    if (atom == XCB_ATOM_NONE)
        return {};
    return X11Connection::firstValue32(connection, window, atom, XCB_ATOM_CARDINAL);
}

class EwmhVirtualDesktops final : public VirtualDesktops
{
public:
    bool isOnAllDesktops(const QWindow &window) const override
    {
        // An empty optional never equals a number, so a window without the property, or no X11,
        // answers false.
        return windowDesktop(window) == allDesktops;
    }

    bool isOnActiveDesktop(const QWindow &window) const override
    {
        const std::optional<quint32> desktop = windowDesktop(window);
        const std::optional<quint32> active = activeDesktop();
        // Anything unknown counts as being on the active desktop. With desktop 0 active, a window
        // on 2 gives false, while one on 0, on allDesktops or without the property gives true.
        return !desktop || !active || *desktop == allDesktops || *desktop == *active;
    }

    void moveToActiveDesktop(QWindow &window) override
    {
        // With no active desktop named there is no number to ask for, and the window is left
        // alone.
        if (const std::optional<quint32> active = activeDesktop())
            requestDesktop(window, *active);
    }

    bool isAvailable() const override { return X11Connection::current() != nullptr; }

    std::optional<quint32> activeDesktop() const override
    {
        xcb_connection_t *connection = X11Connection::current();
        if (!connection)
            return {};
        return cardinalProperty(connection, X11Connection::rootWindow(connection),
                                "_NET_CURRENT_DESKTOP");
    }

    bool setOnAllDesktops(QWindow &window, bool all) override
    {
        if (!isAvailable())
            return false;
        if (all) {
            requestDesktop(window, allDesktops);
        } else if (const std::optional<quint32> active = activeDesktop()) {
            // Leaving "every desktop" means landing on a single one, and the one in view is chosen
            // so that the window does not vanish from sight.
            requestDesktop(window, *active);
        } else {
            // No window manager keeps desktops: the hint alone said "every desktop".
            xcb_connection_t *connection = X11Connection::current();
            const xcb_atom_t atom = X11Connection::internAtom(connection, "_NET_WM_DESKTOP");
            if (atom != XCB_ATOM_NONE) {
                // With the property gone windowDesktop gives none, so isOnAllDesktops turns false
                // again.
                xcb_delete_property(connection, xcb_window_t(window.winId()), atom);
                xcb_flush(connection);
            }
        }
        return true;
    }

private:
    // A window not shown yet carries the hint itself; a shown one asks the window manager.
    static void requestDesktop(QWindow &window, quint32 desktop)
    {
        xcb_connection_t *connection = X11Connection::current();
        if (!connection)
            return;
        const xcb_atom_t atom = X11Connection::internAtom(connection, "_NET_WM_DESKTOP");
        if (atom == XCB_ATOM_NONE)
            return;
        // winId() makes the native window if there is none yet, so the hint can be set before the
        // first show.
        const auto id = xcb_window_t(window.winId());
        // Both routes are taken whatever the window's state: the property is what a window manager
        // reads when the window is mapped, the message below is what it acts on for a window
        // already mapped.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom, XCB_ATOM_CARDINAL, 32, 1,
                            &desktop);
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id;
        message.type = atom;
        message.data.data32[0] = desktop;
        message.data.data32[1] = 1; // from an application
        // Sent to the root with the substructure masks, because the window manager is the client
        // listening there; sent to the window itself it would not reach it.
        xcb_send_event(connection, 0, X11Connection::rootWindow(connection),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&message));
        // xcb only queues requests; unflushed, they would wait for some later call to push them
        // out.
        xcb_flush(connection);
    }

    static std::optional<quint32> windowDesktop(const QWindow &window)
    {
        xcb_connection_t *connection = X11Connection::current();
        if (!connection)
            return {};
        // Even this read makes the native window when there is none, as winId() does.
        return cardinalProperty(connection, xcb_window_t(window.winId()), "_NET_WM_DESKTOP");
    }
};

} // namespace

VirtualDesktops &VirtualDesktops::system()
{
    static EwmhVirtualDesktops desktops;
    return desktops;
}
