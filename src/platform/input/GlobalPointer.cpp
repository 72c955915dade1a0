/*
 * Answers where the pointer is and which buttons are down from one State, which location() and
 * primaryButtonPressed() both draw on. state() reads it through a memo that lasts one turn of the
 * event loop. The reading comes straight from the X server when no screen is scaled, and through
 * Qt otherwise or when the server gives no reply.
 */
#include "platform/input/GlobalPointer.h"

#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/X11Connection.h"
#include "platform/time/TurnMemo.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <algorithm>
#include <cstdlib>

std::optional<Point> GlobalPointer::location() const
{
    const std::optional<State> now = state();
    return now ? std::optional<Point>(now->location) : std::nullopt;
}

bool GlobalPointer::primaryButtonPressed() const
{
    const std::optional<State> now = state();
    return now ? now->primaryButtonPressed : PointerButtons::system().primaryButtonPressed();
}

namespace {

// Qt scales X coordinates only where a screen's pixels are not its device-independent pixels.
bool screensUnscaled()
{
    // An empty screen list counts as unscaled too, since all_of holds for an empty range.
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::all_of(screens.cbegin(), screens.cend(),
                       [](const QScreen *screen) { return screen->devicePixelRatio() == 1; });
}

// Position and buttons in one reply: each question waits for the server.
std::optional<GlobalPointer::State> queryRootPointer(xcb_connection_t *connection)
{
    const xcb_screen_t *root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_query_pointer_reply_t *reply =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root->root), nullptr);
    if (!reply)
        return std::nullopt;
    constexpr int anyButtonMask = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 |
                                  XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;
    const GlobalPointer::State now{ScreenSpace::fromQt(QPointF(reply->root_x, reply->root_y)),
                                   bool(reply->mask & XCB_BUTTON_MASK_1),
                                   bool(reply->mask & anyButtonMask)};
    // The caller owns an xcb reply and frees it with free; its values have been copied into `now`
    // by then.
    std::free(reply);
    return now;
}

GlobalPointer::State read(xcb_connection_t *connection)
{
    // On a screen with ratio 2 the root position counts physical pixels, which fromQt would take
    // for Qt's coordinates, so the direct query is used only when every ratio is 1.
    if (screensUnscaled())
        if (const std::optional<GlobalPointer::State> now = queryRootPointer(connection))
            return *now;
    // Qt asks the X server for the position and scales it to its own coordinates.
    const bool primary = PointerButtons::system().primaryButtonPressed();
    // The primary button is counted in again, so that the State never says it is down while no
    // button is.
    return {ScreenSpace::fromQt(QPointF(QCursor::pos())), primary,
            primary || QGuiApplication::mouseButtons() != Qt::NoButton};
}

class XcbGlobalPointer final : public GlobalPointer
{
public:
    std::optional<State> state() const override
    {
        xcb_connection_t *connection = X11Connection::current();
        // Returns before the memo is touched, so a missing connection is not remembered for the
        // turn.
        if (!connection)
            return std::nullopt;
        return m_thisTurn.get([connection] { return read(connection); });
    }

private:
    mutable TurnMemo<State> m_thisTurn;
};

} // namespace

GlobalPointer &GlobalPointer::system()
{
    static XcbGlobalPointer pointer;
    return pointer;
}
