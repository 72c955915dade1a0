#include "platform/desktop/DesktopCompositor.h"

#include "platform/desktop/X11Connection.h"
#include "platform/time/TurnMemo.h"

#include <QtCore/QByteArray>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <array>
#include <memory>

namespace DesktopCompositor {
namespace {

// The screen number of DISPLAY (":0.1" is screen 1); 0 when none is given.
int displayScreenNumber()
{
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype colon = display.lastIndexOf(':');
    const qsizetype dot = display.indexOf('.', colon + 1);
    if (colon < 0 || dot < 0)
        return 0;
    bool ok = false;
    const int screen = display.mid(dot + 1).toInt(&ok);
    return ok ? screen : 0;
}

bool compositorOwnsSelection(xcb_connection_t *connection)
{
    const xcb_atom_t selection = X11Connection::internAtom(
        connection, "_NET_WM_CM_S" + QByteArray::number(displayScreenNumber()));
    if (selection == XCB_ATOM_NONE)
        return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection),
                                      nullptr),
        &free);
    return owner && owner->owner != XCB_WINDOW_NONE;
}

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
    if (!qGuiApp)
        return false;
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")) || platform == QLatin1String("offscreen"))
        return true;
    xcb_connection_t *connection = X11Connection::current();
    if (!connection)
        return false;
    // Every note window made asks: a launch that makes twenty asks the server once.
    static TurnMemo<bool> thisTurn;
    return thisTurn.get([connection] { return compositorOwnsSelection(connection); });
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
