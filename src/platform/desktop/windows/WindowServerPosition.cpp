#include "platform/desktop/windows/WindowServerPosition.h"

#include "platform/desktop/X11Connection.h"

#include <QtCore/QPoint>
#include <QtGui/QWindow>
#include <cstdlib>
#include <memory>

namespace WindowServerPosition {

bool isBeingMapped(const QWindow &window)
{
    return window.isVisible() && !window.isExposed();
}

bool sync(QWindow &window)
{
    xcb_connection_t *connection = X11Connection::current();
    if (!connection || !window.handle())
        return false;
    const auto id = xcb_window_t(window.winId());
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> origin(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, id, screen->root, 0, 0), nullptr),
        &std::free);
    if (!geometry || !origin)
        return false;
    const QPoint known = (QPointF(window.position()) * window.devicePixelRatio()).toPoint();
    if (known == QPoint(origin->dst_x, origin->dst_y))
        return true;
    // The synthetic notice a window manager sends for a move: root coordinates, trusted as such.
    xcb_configure_notify_event_t notice{};
    notice.response_type = XCB_CONFIGURE_NOTIFY;
    notice.event = id;
    notice.window = id;
    notice.above_sibling = XCB_NONE;
    notice.x = origin->dst_x;
    notice.y = origin->dst_y;
    notice.width = geometry->width;
    notice.height = geometry->height;
    notice.border_width = geometry->border_width;
    xcb_send_event(connection, false, id, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&notice));
    xcb_flush(connection);
    return true;
}

} // namespace WindowServerPosition
