/*
 * Compares the place and size Qt holds for a window with what the X server answers, and where they
 * differ sends the window a ConfigureNotify event carrying the server's numbers. The comparison is
 * made in native pixels, so Qt's values are scaled first. Nothing is kept between calls: a sync
 * that finds a connection and a native window asks the server afresh.
 */
#include "platform/desktop/windows/WindowServerPosition.h"

#include "platform/desktop/X11Connection.h"

#include <QtCore/QPoint>
#include <QtGui/QWindow>
#include <cstdlib>
#include <memory>
#include <optional>

namespace WindowServerPosition {

bool isBeingMapped(const QWindow &window)
{
    return window.isVisible() && !window.isExposed();
}

namespace {

// Where the server has the window's top left on the root, and its size; none without an answer.
struct ServerPlace
{
    // Root coordinates from the translate reply; the geometry reply's own x and y are relative to
    // the parent, which may be a window manager's frame.
    QPoint origin;
    xcb_get_geometry_reply_t geometry;
};

std::optional<ServerPlace> serverPlace(xcb_connection_t *connection, const QWindow &window)
{
    // winId() would create a missing native window, so sync() checks handle() before coming here.
    const auto id = xcb_window_t(window.winId());
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // Both asked before either answer is read: one round trip.
    const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(connection, id);
    const xcb_translate_coordinates_cookie_t originCookie =
        xcb_translate_coordinates(connection, id, screen->root, 0, 0);
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, geometryCookie, nullptr), &std::free);
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> origin(
        xcb_translate_coordinates_reply(connection, originCookie, nullptr), &std::free);
    // A window destroyed meanwhile leaves a null reply, and half an answer counts as none.
    if (!geometry || !origin)
        return std::nullopt;
    return ServerPlace{QPoint(origin->dst_x, origin->dst_y), *geometry};
}

QPoint knownOrigin(const QWindow &window)
{
    return (QPointF(window.position()) * window.devicePixelRatio()).toPoint();
}

} // namespace

Agreement sync(QWindow &window)
{
    xcb_connection_t *connection = X11Connection::current();
    if (!connection || !window.handle())
        return Agreement::NoServer;
    const std::optional<ServerPlace> place = serverPlace(connection, window);
    if (!place)
        return Agreement::NoAnswer;
    // Scaling rounds to whole pixels: 101 by 51 at a ratio of 1.5 is compared as 152 by 77.
    const QSize known = window.size() * window.devicePixelRatio();
    if (knownOrigin(window) == place->origin && known.width() == place->geometry.width &&
        known.height() == place->geometry.height)
        return Agreement::Agrees;
    // The synthetic notice a window manager sends for a move: root coordinates, trusted as such.
    const auto id = xcb_window_t(window.winId());
    xcb_configure_notify_event_t notice{};
    notice.response_type = XCB_CONFIGURE_NOTIFY;
    notice.event = id;
    notice.window = id;
    notice.above_sibling = XCB_NONE;
    // The event carries signed 16-bit coordinates, so places left of or above the root's corner
    // stay negative.
    notice.x = qint16(place->origin.x());
    notice.y = qint16(place->origin.y());
    notice.width = place->geometry.width;
    notice.height = place->geometry.height;
    notice.border_width = place->geometry.border_width;
    xcb_send_event(connection, false, id, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&notice));
    // Without the flush the event could wait in xcb's output buffer. Qt's position changes only
    // once it handles the event, not by the time this returns.
    xcb_flush(connection);
    return Agreement::QtWasTold;
}

} // namespace WindowServerPosition
