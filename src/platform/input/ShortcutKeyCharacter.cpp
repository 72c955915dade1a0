#include "platform/input/ShortcutKeyCharacter.h"

#include "platform/input/LatinKeymap.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

constexpr char rulesNamesProperty[] = "_XKB_RULES_NAMES";
// Five short names; anything longer is not a keyboard description.
constexpr quint32 rulesNamesMaximumWords = 1024;

xcb_connection_t *x11Connection()
{
    const auto *x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The names the X server describes its keyboard by: rules, model, layouts, variants and
// options, NUL-separated on the root window.
std::optional<LatinKeymap::Names> serverKeyboardNames(xcb_connection_t *connection)
{
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 1, std::strlen(rulesNamesProperty), rulesNamesProperty),
        nullptr);
    const xcb_atom_t property = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(atom);
    if (property == XCB_ATOM_NONE)
        return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, property, XCB_ATOM_STRING, 0, rulesNamesMaximumWords),
        nullptr);
    if (!reply)
        return std::nullopt;
    const QByteArray value(static_cast<const char *>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    std::free(reply);
    if (value.isEmpty())
        return std::nullopt;
    const QList<QByteArray> parts = value.split('\0');
    const auto part = [&parts](qsizetype i) {
        return QString::fromUtf8(parts.value(i));
    };
    return LatinKeymap::Names{part(0), part(1), part(2), part(3), part(4)};
}

// The keymap of the server's keyboard, made again only when its names change.
const LatinKeymap *serverLatinKeymap()
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return nullptr;
    static std::optional<LatinKeymap::Names> madeFor;
    static std::unique_ptr<LatinKeymap> keymap;
    const std::optional<LatinKeymap::Names> names = serverKeyboardNames(connection);
    if (!names)
        return nullptr;
    if (names != madeFor) {
        keymap = LatinKeymap::fromNames(*names);
        madeFor = names;
    }
    return keymap.get();
}

std::optional<QChar> characterOfQtKey(int key)
{
    if (key <= ' ' || key >= 0x7f)
        return std::nullopt;
    return QChar(char16_t(key)).toLower();
}

} // namespace

namespace KeyCodeMap {

std::optional<QChar> shortcutKeyCharacter(const QKeyEvent &event)
{
    if (event.nativeScanCode() != 0) {
        if (const LatinKeymap *keymap = serverLatinKeymap()) {
            if (const std::optional<QChar> latin = keymap->character(event.nativeScanCode()))
                return latin;
        }
    }
    return characterOfQtKey(event.key());
}

bool capsLockIsOn(const QKeyEvent &event)
{
    // X11 reports its modifier state with the key; Wayland's keyboard state uses the same bit.
    return event.nativeModifiers() & XCB_MOD_MASK_LOCK;
}

} // namespace KeyCodeMap
