#include "platform/desktop/windows/WindowInputRegion.h"

#include "platform/desktop/X11Connection.h"

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtGui/QRegion>
#include <QtGui/QWindow>
#include <cstdlib>
#include <xcb/shape.h>

namespace WindowInputRegion {
namespace {

// Null when the window system has no input shapes to set.
xcb_connection_t *shapingConnection()
{
    xcb_connection_t *connection = X11Connection::current();
    if (!connection)
        return nullptr;
    const xcb_query_extension_reply_t *shape = xcb_get_extension_data(connection, &xcb_shape_id);
    return shape && shape->present ? connection : nullptr;
}

// Each rectangle grows to the native pixels it touches, so no edge of the region goes dead at
// a fractional scale.
QList<xcb_rectangle_t> nativeRectangles(const QRegion &region, qreal scale)
{
    QList<xcb_rectangle_t> rectangles;
    rectangles.reserve(region.rectCount());
    for (const QRect &rect : region) {
        const QRect native =
            QRectF(QPointF(rect.topLeft()) * scale, QSizeF(rect.size()) * scale).toAlignedRect();
        rectangles.append({qint16(native.x()), qint16(native.y()), quint16(native.width()),
                           quint16(native.height())});
    }
    return rectangles;
}

bool accepted(xcb_connection_t *connection, xcb_void_cookie_t cookie)
{
    // Checked: a server with a Shape extension older than input shapes refuses the kind.
    if (xcb_generic_error_t *error = xcb_request_check(connection, cookie)) {
        free(error);
        return false;
    }
    return true;
}

} // namespace

bool set(QWindow &window, const QRegion &region)
{
    xcb_connection_t *connection = shapingConnection();
    if (!connection)
        return false;
    const auto id = xcb_window_t(window.winId());
    const QList<xcb_rectangle_t> rectangles = nativeRectangles(region, window.devicePixelRatio());
    // Scaled rectangles may overlap their neighbours, so the server is told they are unsorted.
    return accepted(connection, xcb_shape_rectangles_checked(
                                    connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT,
                                    XCB_CLIP_ORDERING_UNSORTED, id, 0, 0,
                                    quint32(rectangles.size()), rectangles.constData()));
}

bool clear(QWindow &window)
{
    xcb_connection_t *connection = shapingConnection();
    if (!connection)
        return false;
    // A window not made yet has no shape to take back.
    if (!window.handle())
        return true;
    // No mask is no input shape: the window's own bounds again.
    return accepted(connection,
                    xcb_shape_mask_checked(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT,
                                           xcb_window_t(window.winId()), 0, 0, XCB_PIXMAP_NONE));
}

} // namespace WindowInputRegion
