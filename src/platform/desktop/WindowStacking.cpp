/*
 * Restacks a window against a sibling with one ConfigureWindow request and waits for the server's
 * verdict, so a refusal is known on return.
 */
#include "platform/desktop/WindowStacking.h"

#include "platform/desktop/X11Connection.h"

#include <QtGui/QWindow>

namespace WindowStacking {

bool restack(QWindow &window, QWindow &sibling, bool above)
{
    xcb_connection_t *connection = X11Connection::current();
    if (!connection)
        return true;
    if (!window.handle() || !sibling.handle())
        return false;
    // xcb takes the values in the order of their mask bits: sibling first, then stack mode.
    const uint32_t values[] = {
        static_cast<uint32_t>(sibling.winId()),
        static_cast<uint32_t>(above ? XCB_STACK_MODE_ABOVE : XCB_STACK_MODE_BELOW)};
    const xcb_void_cookie_t cookie = xcb_configure_window_checked(
        connection, static_cast<xcb_window_t>(window.winId()),
        XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
    // The server refuses, for one, a sibling with a different parent. The error is the caller's to
    // free.
    if (xcb_generic_error_t *error = xcb_request_check(connection, cookie)) {
        free(error);
        return false;
    }
    return true;
}

} // namespace WindowStacking
