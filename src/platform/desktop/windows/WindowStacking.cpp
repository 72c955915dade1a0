#include "platform/desktop/windows/WindowStacking.h"

#include "platform/desktop/X11Connection.h"

#include <QtGui/QWindow>
#include <algorithm>
#include <memory>

namespace {

constexpr quint32 stackModeAbove = 0;
constexpr quint32 stackModeBelow = 1;
// A pager or other tool acting for the user, so the window manager does not second-guess it.
constexpr quint32 sourceIndicationTool = 2;

class XcbWindowStacking final : public WindowStacking
{
public:
    bool isAvailable() const override { return X11Connection::current() != nullptr; }

    bool restack(QWindow &window, QWindow &anchor, bool above) override
    {
        xcb_connection_t *connection = X11Connection::current();
        if (!connection)
            return true;
        if (!window.handle() || !anchor.handle())
            return false;
        const auto moving = static_cast<xcb_window_t>(window.winId());
        const auto sibling = static_cast<xcb_window_t>(anchor.winId());
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        // A reparenting window manager keeps our windows inside its frames, where they are no
        // siblings; it has to do the order itself.
        if (const xcb_atom_t restackAtom = supportedRestackAtom(connection, root)) {
            // A window manager keeps a transient above its parent, and some lower the parent's
            // whole group when asked to put the transient below it: leave that order to it.
            if (!above && window.transientParent() == &anchor)
                return true;
            return sendRestackMessage(connection, root, restackAtom, moving, sibling, above);
        }
        const uint32_t values[] = {sibling, above ? XCB_STACK_MODE_ABOVE : XCB_STACK_MODE_BELOW};
        const xcb_void_cookie_t cookie = xcb_configure_window_checked(
            connection, moving, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
        if (xcb_generic_error_t *error = xcb_request_check(connection, cookie)) {
            free(error);
            return false;
        }
        return true;
    }

    quint64 windowNumber(const QWindow &window) const override
    {
        return window.handle() ? quint64(window.winId()) : 0;
    }

private:
    // The restack atom when the running window manager lists it as supported, else none. Read
    // each time: window managers come and go.
    static xcb_atom_t supportedRestackAtom(xcb_connection_t *connection, xcb_window_t root)
    {
        const xcb_atom_t supported = X11Connection::internAtom(connection, "_NET_SUPPORTED");
        const xcb_atom_t restack = X11Connection::internAtom(connection, "_NET_RESTACK_WINDOW");
        if (supported == XCB_ATOM_NONE || restack == XCB_ATOM_NONE)
            return XCB_ATOM_NONE;
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, root, supported,
                                                    XCB_ATOM_ATOM, 0, 1024),
                                   nullptr),
            &free);
        if (!reply || reply->format != 32)
            return XCB_ATOM_NONE;
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        return std::find(atoms, atoms + count, restack) != atoms + count
                   ? restack
                   : xcb_atom_t(XCB_ATOM_NONE);
    }

    static bool sendRestackMessage(xcb_connection_t *connection, xcb_window_t root,
                                   xcb_atom_t restack, xcb_window_t moving, xcb_window_t sibling,
                                   bool above)
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = moving;
        event.type = restack;
        event.data.data32[0] = sourceIndicationTool;
        event.data.data32[1] = sibling;
        event.data.data32[2] = above ? stackModeAbove : stackModeBelow;
        const xcb_void_cookie_t cookie = xcb_send_event_checked(
            connection, 0, root,
            XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
            reinterpret_cast<const char *>(&event));
        if (xcb_generic_error_t *error = xcb_request_check(connection, cookie)) {
            free(error);
            return false;
        }
        return true;
    }
};

} // namespace

WindowStacking &WindowStacking::system()
{
    static XcbWindowStacking stacking;
    return stacking;
}
