/*
 * Finds the frames of the shown dock windows by asking the X server about each window the window
 * manager lists. dockFrames() sends its questions for the whole list before it reads an answer,
 * then keeps the viewable windows of the dock type and converts their frames from native pixels to
 * the design's screen space. The atoms it needs are cached per connection in atomsFor(). No value
 * means the docks are unknown; an empty list means none was found.
 */
#include "platform/desktop/DockProbe.h"

#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/X11Connection.h"

#include <QtCore/QRectF>

namespace {

// Reads the window manager's client list: the shown windows of the dock type (panels, docks,
// task bars) with their frames on the root window.
class XcbDockProbe final : public DockProbe
{
public:
    std::optional<QList<Rect>> dockFrames() const override
    {
        xcb_connection_t *connection = X11Connection::current();
        if (!connection)
            return std::nullopt;
        const QList<xcb_atom_t> &atoms = atomsFor(connection);
        // The indexes follow the order of the names in atomsFor(): 0 and 1 are the client lists, 2
        // the type property, 3 the dock type.
        const xcb_atom_t windowType = atoms.at(2), dockType = atoms.at(3);
        if (windowType == XCB_ATOM_NONE || dockType == XCB_ATOM_NONE)
            return std::nullopt;
        const xcb_window_t root = X11Connection::rootWindow(connection);
        QList<xcb_window_t> ids = X11Connection::windowList(connection, root, atoms.at(0));
        // The stacking list is preferred, but the order has no effect on which frames are found,
        // so the plain list serves as well.
        if (ids.isEmpty())
            ids = X11Connection::windowList(connection, root, atoms.at(1));

        // Every question first, then the answers: one wait for the server per poll.
        struct Pending
        {
            xcb_get_property_cookie_t type;
            xcb_get_window_attributes_cookie_t attributes;
            xcb_get_geometry_cookie_t geometry;
            xcb_translate_coordinates_cookie_t origin;
        };
        QList<Pending> pending;
        pending.reserve(ids.size());
        // The type property may hold several atoms; up to 16 are read. A window's own geometry is
        // relative to its parent, which may be a window manager's frame, so its corner (0, 0) is
        // translated to the root instead.
        for (const xcb_window_t id : std::as_const(ids))
            pending.append({xcb_get_property(connection, 0, id, windowType, XCB_ATOM_ATOM, 0, 16),
                            xcb_get_window_attributes(connection, id),
                            xcb_get_geometry(connection, id),
                            xcb_translate_coordinates(connection, id, root, 0, 0)});

        const double pixelRatio = X11Connection::nativePixelRatio();
        QList<Rect> frames;
        for (const Pending &window : std::as_const(pending)) {
            using X11Connection::OwnedReply;
            // All four replies are taken before the test below, so a skipped window leaves none of
            // them queued on the connection. Each is freed with std::free, as xcb allocates
            // replies with malloc.
            const OwnedReply<xcb_get_property_reply_t> type(
                xcb_get_property_reply(connection, window.type, nullptr), &std::free);
            const OwnedReply<xcb_get_window_attributes_reply_t> attributes(
                xcb_get_window_attributes_reply(connection, window.attributes, nullptr),
                &std::free);
            const OwnedReply<xcb_get_geometry_reply_t> geometry(
                xcb_get_geometry_reply(connection, window.geometry, nullptr), &std::free);
            const OwnedReply<xcb_translate_coordinates_reply_t> origin(
                xcb_translate_coordinates_reply(connection, window.origin, nullptr), &std::free);
            // A window closed since the list was read yields null replies and is skipped. Viewable
            // means that the window and all its ancestors are mapped, which leaves out hidden
            // docks.
            if (!X11Connection::holdsAnyAtom(type.get(), {dockType}) || !attributes ||
                attributes->map_state != XCB_MAP_STATE_VIEWABLE || !geometry || !origin)
                continue;
            // The server counts native pixels. At a ratio of 2, a dock of 3840 by 96 at (0, 2064)
            // becomes 1920 by 48 at (0, 1032) before ScreenSpace converts it.
            const QRectF native(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
            frames.append(ScreenSpace::fromQt(
                QRectF(native.topLeft() / pixelRatio, native.size() / pixelRatio)));
        }
        return frames;
    }

private:
    // Interned once per connection: the dock is polled on every tick while the panel shows.
    const QList<xcb_atom_t> &atomsFor(xcb_connection_t *connection) const
    {
        // A missing atom also causes a new lookup, so a name without an atom on one poll can still
        // be found on a later one.
        if (m_atomsConnection != connection || m_atoms.contains(XCB_ATOM_NONE)) {
            m_atoms = X11Connection::internAtoms(
                connection, {"_NET_CLIENT_LIST_STACKING", "_NET_CLIENT_LIST", "_NET_WM_WINDOW_TYPE",
                             "_NET_WM_WINDOW_TYPE_DOCK"});
            m_atomsConnection = connection;
        }
        return m_atoms;
    }

    // Mutable because dockFrames() is const. The connection pointer is only compared here, not
    // owned.
    mutable xcb_connection_t *m_atomsConnection = nullptr;
    mutable QList<xcb_atom_t> m_atoms;
};

} // namespace

DockProbe &DockProbe::system()
{
    static XcbDockProbe probe;
    return probe;
}
