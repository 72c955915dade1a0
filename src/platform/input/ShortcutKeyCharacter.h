#pragma once

#include <QtCore/QChar>
#include <optional>

class QKeyEvent;

namespace KeyCodeMap {

// The key of a Ctrl shortcut as one lowercase character, the same whichever keyboard layout is
// active: what the key types on the first Latin layout of the X server's keyboard (through
// xkbcommon), else the ASCII character Qt names the key by. None for a key that types none
// (arrows, function keys).
std::optional<QChar> shortcutKeyCharacter(const QKeyEvent &event);

// Whether Caps Lock was on for the key, by the Lock modifier of the X11 state it carries.
bool capsLockIsOn(const QKeyEvent &event);

} // namespace KeyCodeMap
