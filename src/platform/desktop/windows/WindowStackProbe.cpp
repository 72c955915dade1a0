/*
 * Builds a snapshot of the desktop's windows from the X server: it gets the list of ids, sends the
 * queries for all of them in one batch, then turns the replies into entries, topmost first.
 * Windows of this program are matched by id to their QWindow and take their frame from Qt, while
 * the others use the server's geometry scaled down by the pixel ratio. The atoms are cached in
 * function statics without a lock and Qt's window list is walked, so reads belong on the GUI
 * thread.
 */
#include "platform/desktop/windows/WindowStackProbe.h"

#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/X11Connection.h"

#include <QtCore/QHash>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

// xcb allocates replies with malloc, so they are released with free rather than delete.
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&free)>;

// A null reply gives an empty pointer, which the callers test before reading from it.
template <typename Reply>
XcbReply<Reply> adopt(Reply *reply)
{
    return XcbReply<Reply>(reply, &free);
}

// Popups (menus) are not managed by the window manager, so they are missing from its list; they
// stand above every managed window while shown.
bool isUnmanagedPopup(const QWindow &window)
{
    // The type values share bits (ToolTip includes those of Popup), so whole values are compared
    // instead of testing flags.
    const Qt::WindowType type = window.type();
    return type == Qt::Popup || type == Qt::ToolTip;
}

// The flag is looked up on each read, so a window that starts letting input through changes kind
// in the next snapshot.
StackedWindow::Kind ownKind(const QWindow &window)
{
    return window.flags().testFlag(Qt::WindowTransparentForInput) ? StackedWindow::Kind::Ignored
                                                                  : StackedWindow::Kind::Own;
}

class XcbWindowStackProbe final : public WindowStackProbe
{
public:
    bool isAvailable() const override { return X11Connection::current() != nullptr; }

    // The entries follow the server's order reversed, with this program's popups put in front when
    // a window manager keeps the list. Gives none without a connection or when both sources of ids
    // are empty; a list whose windows are all hidden still gives a stack, though an empty one.
    std::optional<WindowStack> read() const override
    {
        xcb_connection_t *connection = X11Connection::current();
        if (!connection)
            return std::nullopt;
        const Atoms &names = atoms(connection);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        // Bottom to top. Without a window manager keeping the list (a bare X server), the
        // root's children are the stack, popups among them.
        QList<xcb_window_t> ids =
            X11Connection::windowList(connection, root, names.clientListStacking);
        // Remembers which source the ids came from: the root's children already include popups, so
        // adding them by hand in that case would list them twice.
        const bool managed = !ids.isEmpty();
        if (!managed)
            ids = rootChildren(connection, root);
        if (ids.isEmpty())
            return std::nullopt;
        const int count = int(ids.size());

        QHash<quint64, const QWindow *> own;
        QList<StackedWindow> stack;
        for (const QWindow *window : QGuiApplication::allWindows()) {
            // Asking such a window for its winId() would create the native window as a side effect
            // of reading.
            if (!window->handle())
                continue;
            own.insert(quint64(window->winId()), window);
            // Appended before the managed windows are, which places popups on top. Opacity and
            // layer keep their defaults of 1 and 0.
            if (managed && window->isVisible() && isUnmanagedPopup(*window))
                stack.append({quint64(window->winId()), ownKind(*window),
                              ScreenSpace::fromQt(QRectF(window->geometry()))});
        }

        // All requests first, then the replies: one round trip for the whole list.
        struct Pending
        {
            // Kept beside its cookies, so that each set of replies is matched to the right window.
            xcb_window_t id;
            xcb_get_window_attributes_cookie_t attributes;
            xcb_get_geometry_cookie_t geometry;
            xcb_translate_coordinates_cookie_t origin;
            xcb_get_property_cookie_t type;
            xcb_get_property_cookie_t state;
            xcb_get_property_cookie_t opacity;
        };
        QList<Pending> pending;
        pending.reserve(count);
        // Runs backwards to turn bottom to top into topmost first: ids 10, 20, 30 are queued as
        // 30, 20, 10.
        for (int i = count - 1; i >= 0; --i) {
            const xcb_window_t id = ids[i];
            // The last argument of each property request is a maximum length in 32-bit units: up
            // to 16 types, 32 states and one opacity value.
            pending.append({id, xcb_get_window_attributes(connection, id),
                            xcb_get_geometry(connection, id),
                            xcb_translate_coordinates(connection, id, root, 0, 0),
                            xcb_get_property(connection, 0, id, names.windowType, XCB_ATOM_ATOM,
                                             0, 16),
                            xcb_get_property(connection, 0, id, names.state, XCB_ATOM_ATOM, 0,
                                             32),
                            xcb_get_property(connection, 0, id, names.opacity,
                                             XCB_ATOM_CARDINAL, 0, 1)});
        }
        const double pixelRatio = X11Connection::nativePixelRatio();
        for (const Pending &window : std::as_const(pending)) {
            // Every reply is collected before the window can be skipped, since xcb would go on
            // holding one that is never fetched.
            const auto attributes = adopt(
                xcb_get_window_attributes_reply(connection, window.attributes, nullptr));
            const auto geometry = adopt(xcb_get_geometry_reply(connection, window.geometry, nullptr));
            const auto origin = adopt(
                xcb_translate_coordinates_reply(connection, window.origin, nullptr));
            const auto type = adopt(xcb_get_property_reply(connection, window.type, nullptr));
            const auto state = adopt(xcb_get_property_reply(connection, window.state, nullptr));
            const auto opacity =
                adopt(xcb_get_property_reply(connection, window.opacity, nullptr));
            // A window may be destroyed between the listing and the query, which leaves null
            // replies; minimised windows are not viewable. The three properties are optional and
            // do not decide this.
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !geometry ||
                !origin)
                continue;
            // The popups added above do not come up again here, because a managed list lacks them.
            // In the unmanaged case they pass through this branch in their real stacking place.
            if (const QWindow *ours = own.value(window.id)) {
                stack.append({window.id, ownKind(*ours),
                              ScreenSpace::fromQt(QRectF(ours->geometry()))});
                continue;
            }
            const QRectF nativeFrame(origin->dst_x, origin->dst_y, geometry->width,
                                     geometry->height);
            // Native pixels become Qt's units: at a ratio of 2, a window at 200, 100 of 800 by 600
            // becomes 100, 50 of 400 by 300.
            const QRectF frame(nativeFrame.topLeft() / pixelRatio, nativeFrame.size() / pixelRatio);
            // Either the window's type or its current state is enough. The layer is only a label
            // on the entry: the order of the list stays as the server gave it.
            const bool raised = X11Connection::holdsAnyAtom(type.get(), names.raisedTypes) ||
                                X11Connection::holdsAnyAtom(state.get(), {names.stateAbove});
            stack.append({window.id,
                          X11Connection::holdsAnyAtom(type.get(), {names.desktopType})
                              ? StackedWindow::Kind::Desktop
                              : StackedWindow::Kind::Foreign,
                          ScreenSpace::fromQt(frame), opacityOf(opacity.get()),
                          raised ? raisedLayer : 0});
        }
        return WindowStack(std::move(stack));
    }

private:
    // Filled by position in atoms(), so the order of the fields must match the order of the names
    // there.
    struct Atoms
    {
        xcb_atom_t clientListStacking = XCB_ATOM_NONE;
        xcb_atom_t windowType = XCB_ATOM_NONE;
        xcb_atom_t desktopType = XCB_ATOM_NONE;
        xcb_atom_t state = XCB_ATOM_NONE;
        xcb_atom_t stateAbove = XCB_ATOM_NONE;
        xcb_atom_t opacity = XCB_ATOM_NONE;
        // The types the window manager keeps above ordinary windows.
        std::vector<xcb_atom_t> raisedTypes;
    };

    static constexpr int raisedLayer = 1;

    // Interned once per connection: every tick of the pointer reads the stack.
    static const Atoms &atoms(xcb_connection_t *connection)
    {
        static xcb_connection_t *internedFor = nullptr;
        static Atoms interned;
        // Atom numbers belong to one X server, so a different connection has all of them interned
        // again.
        if (internedFor != connection) {
            const auto atom = [connection](const char *name) {
                return X11Connection::internAtom(connection, name);
            };
            interned = {atom("_NET_CLIENT_LIST_STACKING"),
                        atom("_NET_WM_WINDOW_TYPE"),
                        atom("_NET_WM_WINDOW_TYPE_DESKTOP"),
                        atom("_NET_WM_STATE"),
                        atom("_NET_WM_STATE_ABOVE"),
                        atom("_NET_WM_WINDOW_OPACITY"),
                        {atom("_NET_WM_WINDOW_TYPE_DOCK"), atom("_NET_WM_WINDOW_TYPE_MENU"),
                         atom("_NET_WM_WINDOW_TYPE_DROPDOWN_MENU"),
                         atom("_NET_WM_WINDOW_TYPE_POPUP_MENU"),
                         atom("_NET_WM_WINDOW_TYPE_TOOLTIP"),
                         atom("_NET_WM_WINDOW_TYPE_NOTIFICATION")}};
            internedFor = connection;
        }
        return interned;
    }

    // The server lists children bottom to top, the same order as the window manager's list, so
    // read() can reverse both alike. Empty when the query fails.
    static QList<xcb_window_t> rootChildren(xcb_connection_t *connection, xcb_window_t root)
    {
        const auto tree =
            adopt(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
        if (!tree)
            return {};
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        // Copied out, because the children lie inside the reply, which is freed on return.
        return QList<xcb_window_t>(children,
                                   children + xcb_query_tree_children_length(tree.get()));
    }

    // _NET_WM_WINDOW_OPACITY scales 0..1 to the full 32-bit range.
    static double opacityOf(const xcb_get_property_reply_t *opacity)
    {
        // The length is in bytes, so 4 is one 32-bit value. A window without the property answers
        // with format 0 and counts as opaque.
        if (!opacity || opacity->format != 32 || xcb_get_property_value_length(opacity) < 4)
            return 1;
        const quint32 value = *static_cast<const quint32 *>(
            xcb_get_property_value(const_cast<xcb_get_property_reply_t *>(opacity)));
        // 0xffffffff gives exactly 1, and 0x80000000 about 0.5.
        return double(value) / double(0xffffffffu);
    }
};

} // namespace

WindowStackProbe &WindowStackProbe::system()
{
    // Made on the first call and shared by all later ones; the connection is looked up on each
    // read, not stored here.
    static XcbWindowStackProbe probe;
    return probe;
}
