#pragma once

#include <QtCore/QChar>
#include <QtCore/QString>
#include <optional>

class LatinKeymap;
class QKeyEvent;

namespace KeyCodeMap {

// The key of a Ctrl shortcut as one lowercase ASCII character (space to tilde), the same
// whichever keyboard layout is active. Tried in turn: the event's text, the key as the event
// names it (Shift applied), the key without modifiers on the event's own layout, then the key
// with Shift on the first Latin layout. None for an event without Ctrl, one that is not a key
// press or release, and a key that types no such character (arrows, Return, Tab).
std::optional<QChar> shortcutKeyCharacter(const QKeyEvent &event);
// The same with the keymap given; without one the key is named as Qt names it.
std::optional<QChar> shortcutKeyCharacter(const QKeyEvent &event, const LatinKeymap *keymap);

// The X server's keyboard: its keymap (none off X11, or when xkbcommon cannot make it) and
// its layouts as it names them, comma-separated ("us,ru").
const LatinKeymap *serverKeymap();
std::optional<QString> serverKeyboardLayouts();

// Whether Caps Lock was on for the key, by the Lock modifier of the X11 state it carries.
bool capsLockIsOn(const QKeyEvent &event);

} // namespace KeyCodeMap
