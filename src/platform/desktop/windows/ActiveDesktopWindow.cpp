/*
 * Reads and changes the desktop's active window through X11 root window properties and client
 * messages. The queries and activate() first call managerConnection(), which returns a connection
 * only if a live window manager lists _NET_ACTIVE_WINDOW as supported; otherwise they answer none,
 * unknown or false. The object keeps no state, so each call asks the server again and a window may
 * close between two calls. frontmost() chains activeWindow() and ownerOf().
 */
#include "platform/desktop/windows/ActiveDesktopWindow.h"

#include "platform/desktop/X11Connection.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <algorithm>
#include <memory>

namespace {

// The first window named by a window property; none when it is unset or names no window.
std::optional<xcb_window_t> windowNamedBy(xcb_connection_t *connection, xcb_window_t window,
                                          xcb_atom_t property)
{
    const std::optional<quint32> named =
        X11Connection::firstValue32(connection, window, property, XCB_ATOM_WINDOW);
    // An unset property and an explicit zero both mean no window, so callers have a single empty
    // case to handle.
    if (!named || *named == XCB_WINDOW_NONE)
        return std::nullopt;
    return xcb_window_t(*named);
}

class XcbActiveDesktopWindow final : public ActiveDesktopWindow
{
public:
    bool isAvailable() const override { return managerConnection() != nullptr; }

    std::optional<quint64> activeWindow() const override
    {
        xcb_connection_t *connection = managerConnection();
        if (!connection)
            return std::nullopt;
        const xcb_atom_t active = X11Connection::internAtom(connection, "_NET_ACTIVE_WINDOW");
        return windowNamedBy(connection, X11Connection::rootWindow(connection), active);
    }

    Owner ownerOf(quint64 window) const override
    {
        xcb_connection_t *connection = managerConnection();
        if (window == 0 || !connection)
            return Owner::Unknown;
        // Every window this program shows is Qt's; a process id a window claims could be
        // another machine's.
        for (const QWindow *ours : QGuiApplication::allWindows()) {
            // The handle is tested first because winId() would create a native window for a
            // QWindow that has none yet.
            if (ours->handle() && quint64(ours->winId()) == window)
                return Owner::ThisProgram;
        }
        // A window that closed since its id was read ends here as Unknown, not as another
        // program's.
        return existsOn(connection, window) ? Owner::AnotherProgram : Owner::Unknown;
    }

    bool exists(quint64 window) const override
    {
        xcb_connection_t *connection = managerConnection();
        return window != 0 && connection && existsOn(connection, window);
    }

    bool activate(quint64 window) override
    {
        xcb_connection_t *connection = managerConnection();
        if (window == 0 || !connection)
            return false;
        // Zeroed so that data32[2], the requestor's own active window, says there is none.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = xcb_window_t(window);
        message.type = X11Connection::internAtom(connection, "_NET_ACTIVE_WINDOW");
        // A pager's request: the window manager honours it rather than guarding against a
        // program stealing the focus.
        message.data.data32[0] = 2;
        message.data.data32[1] = XCB_CURRENT_TIME;
        // The event goes to the root window with the substructure masks because that is where a
        // window manager listens for such requests.
        xcb_send_event(connection, 0, X11Connection::rootWindow(connection),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&message));
        // xcb buffers requests, so without the flush the message could wait until some later call.
        xcb_flush(connection);
        // True means the request was sent; the window manager may still decline it or act later.
        return true;
    }

private:
    // A window that is gone answers with an error instead of its attributes.
    static bool existsOn(xcb_connection_t *connection, quint64 window)
    {
        // This waits for the server's reply. With no error pointer passed, xcb drops the error and
        // the reply is simply null.
        const X11Connection::OwnedReply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(
                connection, xcb_get_window_attributes(connection, xcb_window_t(window)), nullptr),
            &std::free);
        return attributes != nullptr;
    }

    // The connection when a window manager is running that keeps _NET_ACTIVE_WINDOW. One that
    // has quit leaves its root properties behind, so its check window must still answer.
    static xcb_connection_t *managerConnection()
    {
        xcb_connection_t *connection = X11Connection::current();
        if (!connection)
            return nullptr;
        const QList<xcb_atom_t> atoms = X11Connection::internAtoms(
            connection, {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_ACTIVE_WINDOW"});
        // The atoms come in the order they were asked for, so the indexes must follow the list
        // above.
        const xcb_atom_t check = atoms.at(0), supported = atoms.at(1), active = atoms.at(2);
        if (check == XCB_ATOM_NONE || supported == XCB_ATOM_NONE || active == XCB_ATOM_NONE)
            return nullptr;
        const xcb_window_t root = X11Connection::rootWindow(connection);
        const std::optional<xcb_window_t> manager = windowNamedBy(connection, root, check);
        // The root names the check window, and that window must name itself under the same
        // property. After the manager quits its window is gone, the second read gives none, and
        // none differs from the remembered id.
        if (!manager || windowNamedBy(connection, *manager, check) != manager)
            return nullptr;
        return supports(connection, root, supported, active) ? connection : nullptr;
    }

    static bool supports(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t supported,
                         xcb_atom_t wanted)
    {
        const X11Connection::OwnedReply<xcb_get_property_reply_t> list(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM,
                                                    0, maximumSupportedAtoms),
                                   nullptr),
            &std::free);
        // An absent property comes back as a reply of format 0, which must not be read as atoms.
        if (!list || list->format != 32)
            return false;
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(list.get()));
        // The length is in bytes and an atom takes four, so 240 bytes hold 60 atoms.
        const int count = xcb_get_property_value_length(list.get()) / 4;
        return std::find(atoms, atoms + count, wanted) != atoms + count;
    }

    // Counted in 32-bit units, as xcb_get_property expects, so it is also the number of atoms
    // read; any beyond it would go unseen.
    static constexpr quint32 maximumSupportedAtoms = 1024;
};

} // namespace

ActiveDesktopWindow::Owner ActiveDesktopWindow::frontmost() const
{
    const std::optional<quint64> active = activeWindow();
    return active ? ownerOf(*active) : Owner::Unknown;
}

ActiveDesktopWindow &ActiveDesktopWindow::system()
{
    static XcbActiveDesktopWindow desktop;
    return desktop;
}
