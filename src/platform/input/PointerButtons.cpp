/*
 * Reads the live state of the left button in a blocking round trip to the X server over Qt's own
 * connection. Without such a connection, or when the query gets no reply, the answer is the button
 * state Qt keeps from the events it has handled.
 */
#include "platform/input/PointerButtons.h"

#include <QtGui/QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

class SystemPointerButtons final : public PointerButtons
{
public:
    bool primaryButtonPressed() const override
    {
        auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                            : nullptr;
        xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
        if (!connection)
            return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        xcb_query_pointer_reply_t *reply = xcb_query_pointer_reply(
            connection, xcb_query_pointer(connection, screen->root), nullptr);
        if (!reply)
            return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
        // The mask holds modifiers and buttons together: 0x110, button 1 with Mod2, gives true,
        // and 0x010 false.
        const bool pressed = reply->mask & XCB_BUTTON_MASK_1;
        std::free(reply);
        return pressed;
    }
};

} // namespace

PointerButtons &PointerButtons::system()
{
    static SystemPointerButtons buttons;
    return buttons;
}
