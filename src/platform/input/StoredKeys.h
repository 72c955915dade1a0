#pragma once

#include <QtCore/QtGlobal>

// The stored key numbers (KeyCodeMap's numbering) of the keys objects and the fan answer on
// their own.
namespace StoredKeys {

// Return, Tab, Space, Delete (the one left of the caret), Escape and the keypad's Enter.
inline constexpr quint16 returnKey = 36, tab = 48, space = 49, deleteKey = 51, escape = 53,
                         keypadEnter = 76;
// Home, the Delete right of the caret, and End.
inline constexpr quint16 home = 115, forwardDelete = 117, end = 119;
inline constexpr quint16 leftArrow = 123, rightArrow = 124, downArrow = 125, upArrow = 126;

} // namespace StoredKeys
