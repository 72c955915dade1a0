#include "platform/desktop/DesktopCompositor.h"

#include "platform/desktop/CompositorWatch.h"
#include "platform/desktop/X11Connection.h"

#include <QtCore/QByteArray>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <array>

namespace DesktopCompositor {
namespace {

// The area scaled to the device pixels the server counts, grown to whole pixels.
QRect compositorPixelRect(const QRect &area, const QWindow &window)
{
    const double ratio = window.devicePixelRatio();
    const QRectF scaled(area.x() * ratio, area.y() * ratio, area.width() * ratio,
                        area.height() * ratio);
    return scaled.toAlignedRect();
}

} // namespace

bool isActive()
{
    return qGuiApp && CompositorWatch::shared().isActive();
}

bool setBlurBehind(QWindow &window, bool enabled, const QRect &area)
{
    xcb_connection_t *connection = X11Connection::current();
    if (!connection)
        return false;
    const xcb_atom_t hint = X11Connection::internAtom(connection, "_KDE_NET_WM_BLUR_BEHIND_REGION");
    if (hint == XCB_ATOM_NONE)
        return false;
    const auto id = xcb_window_t(window.winId());
    if (enabled) {
        // The hint counts window pixels, x, y, width, height per rectangle; an empty region asks
        // for the whole window.
        const QRect pixels = area.isEmpty() ? QRect() : compositorPixelRect(area, window);
        const std::array<quint32, 4> region{quint32(pixels.x()), quint32(pixels.y()),
                                            quint32(pixels.width()), quint32(pixels.height())};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, hint, XCB_ATOM_CARDINAL, 32,
                            pixels.isEmpty() ? 0 : quint32(region.size()), region.data());
    } else
        xcb_delete_property(connection, id, hint);
    xcb_flush(connection);
    return true;
}

} // namespace DesktopCompositor
