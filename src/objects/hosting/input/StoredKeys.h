#pragma once

#include <QtCore/QtGlobal>

// The stored key numbers (KeyCodeMap's numbering) of the keys floating objects answer on
// their own when selected.
namespace StoredKeys {

inline constexpr quint16 returnKey = 36;
inline constexpr quint16 tab = 48;
inline constexpr quint16 space = 49;
inline constexpr quint16 deleteKey = 51;
inline constexpr quint16 escape = 53;
inline constexpr quint16 keypadEnter = 76;
inline constexpr quint16 home = 115;
inline constexpr quint16 forwardDelete = 117;
inline constexpr quint16 end = 119;
inline constexpr quint16 leftArrow = 123;
inline constexpr quint16 rightArrow = 124;
inline constexpr quint16 downArrow = 125;
inline constexpr quint16 upArrow = 126;

} // namespace StoredKeys
