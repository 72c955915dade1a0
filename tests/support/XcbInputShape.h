#pragma once

#include "platform/desktop/X11Connection.h"

#include <QtGui/QRegion>
#include <QtGui/QWindow>
#include <cstdlib>
#include <memory>
#include <xcb/shape.h>

// The input shape the X server keeps for the window, in native pixels; a 1-pixel region off the
// window when the server gives no answer.
inline QRegion serverInputShape(const QWindow &window)
{
    xcb_connection_t *connection = X11Connection::current();
    const std::unique_ptr<xcb_shape_get_rectangles_reply_t, decltype(&free)> reply(
        xcb_shape_get_rectangles_reply(
            connection,
            xcb_shape_get_rectangles(connection, xcb_window_t(window.winId()), XCB_SHAPE_SK_INPUT),
            nullptr),
        &free);
    if (!reply)
        return QRegion(QRect(-1, -1, 1, 1));
    QRegion shape;
    const xcb_rectangle_t *rectangles = xcb_shape_get_rectangles_rectangles(reply.get());
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply.get()); ++i)
        shape += QRect(rectangles[i].x, rectangles[i].y, rectangles[i].width, rectangles[i].height);
    return shape;
}
