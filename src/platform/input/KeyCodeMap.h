#pragma once

#include <QtCore/QString>
#include <QtCore/qnamespace.h>
#include <optional>

// Stored shortcuts keep the original key numbering (N = 45, F = 3, grave = 50) and modifier
// bits (shift 0x20000, control 0x40000, option 0x80000, command 0x100000). This map turns them
// into Qt keys and X11 keycodes (evdev + 8) and back: command is Ctrl, option Alt, control Meta.
namespace KeyCodeMap {

inline constexpr quint64 shiftBit = 0x20000;
inline constexpr quint64 controlBit = 0x40000;
inline constexpr quint64 optionBit = 0x80000;
inline constexpr quint64 commandBit = 0x100000;
inline constexpr quint16 noKey = 0xFFFF;

// The key with the keypad flag where it sits on the keypad, plus the modifiers.
std::optional<QKeyCombination> toQt(quint16 keyCode, quint64 modifierBits);
struct StoredKey
{
    quint16 keyCode;
    quint64 modifierBits;
    bool operator==(const StoredKey &) const = default;
};
std::optional<StoredKey> fromQt(QKeyCombination combination);

Qt::KeyboardModifiers toQtModifiers(quint64 modifierBits);
quint64 fromQtModifiers(Qt::KeyboardModifiers modifiers);

// X11 core keycodes and modifier masks (Shift, Control, Mod1 for Alt, Mod4 for Super).
std::optional<quint8> toX11KeyCode(quint16 keyCode);
std::optional<quint16> fromX11KeyCode(quint8 x11KeyCode);
quint16 toX11ModifierMask(quint64 modifierBits);
quint64 fromX11ModifierMask(quint16 mask);

// The shortcut with this desktop's names, "Ctrl+Alt+N". A key the map does not know is named
// by its characters.
QString text(quint16 keyCode, quint64 modifierBits, const QString &characters);

} // namespace KeyCodeMap
