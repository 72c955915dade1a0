#pragma once

#include <QtCore/QtGlobal>
#include <optional>

class QKeyEvent;

namespace KeyCodeMap {

// The stored key number of a pressed key: by its place on the keyboard where the desktop says
// it, else by the key it types.
std::optional<quint16> storedKeyCode(const QKeyEvent &event);
// Whether a Qt key only changes what other keys do: Shift, Ctrl, Alt, AltGr, Meta, Super and
// Caps Lock.
bool isModifierKey(int qtKey);

} // namespace KeyCodeMap
