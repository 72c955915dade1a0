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

// A shortcut override is the press, offered to shortcuts before the focused widget gets it.
bool isKeyPressOrRelease(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::ShortcutOverride ||
           type == QEvent::KeyRelease;
}

// One character from space to tilde, lowercased.
std::optional<QChar> shortcutCharacter(const std::optional<QString> &text)
{
    if (!text || text->size() != 1)
        return std::nullopt;
    const QChar character = text->at(0);
    if (character.unicode() < u' ' || character.unicode() > u'~')
        return std::nullopt;
    return character.toLower();
}

// Qt names a key by what it types on the active layout with the event's modifiers.
std::optional<QString> qtKeyText(int key)
{
    if (key < ' ' || key > '~')
        return std::nullopt;
    return QString(QChar(char16_t(key)));
}

// An XKB-aware client's core key event carries the active layout in bits 13 and 14 of its state.
quint32 eventLayout(const QKeyEvent &event)
{
    return (event.nativeModifiers() >> 13) & 0x3;
}

} // namespace

namespace KeyCodeMap {

std::optional<QChar> shortcutKeyCharacter(const QKeyEvent &event)
{
    return shortcutKeyCharacter(event, event.nativeScanCode() != 0 ? serverLatinKeymap() : nullptr);
}

std::optional<QChar> shortcutKeyCharacter(const QKeyEvent &event, const LatinKeymap *keymap)
{
    if (!isKeyPressOrRelease(event.type()) || !event.modifiers().testFlag(Qt::ControlModifier))
        return std::nullopt;
    if (const auto typed = shortcutCharacter(event.text()))
        return typed;
    if (const auto named = shortcutCharacter(qtKeyText(event.key())))
        return named;
    const quint32 keycode = event.nativeScanCode();
    if (!keymap || keycode == 0)
        return std::nullopt;
    if (const auto own = shortcutCharacter(
            keymap->keyLayoutCharacter(keycode, Qt::NoModifier, eventLayout(event))))
        return own;
    return shortcutCharacter(keymap->character(keycode, event.modifiers() & Qt::ShiftModifier));
}

bool capsLockIsOn(const QKeyEvent &event)
{
    // X11 reports its modifier state with the key; Wayland's keyboard state uses the same bit.
    return event.nativeModifiers() & XCB_MOD_MASK_LOCK;
}

} // namespace KeyCodeMap

namespace KeyCodeMap {

const LatinKeymap *serverKeymap()
{
    return serverLatinKeymap();
}

std::optional<QString> serverKeyboardLayouts()
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return std::nullopt;
    const std::optional<LatinKeymap::Names> names = serverKeyboardNames(connection);
    if (!names)
        return std::nullopt;
    return names->layout;
}

} // namespace KeyCodeMap
