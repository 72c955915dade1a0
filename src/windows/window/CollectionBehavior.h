#pragma once

#include <QtCore/QtGlobal>

// Which desktops and fullscreen roles a window joins, as bits. Only "all desktops" has an
// effect on this desktop; the others are kept so a window's state reads the same everywhere.
namespace CollectionBehavior {

inline constexpr quint64 canJoinAllSpaces = 0x1;
inline constexpr quint64 moveToActiveSpace = 0x2;
inline constexpr quint64 fullScreenPrimary = 0x80;
inline constexpr quint64 fullScreenAuxiliary = 0x100;
inline constexpr quint64 fullScreenNone = 0x200;
inline constexpr quint64 primary = 0x10000;
inline constexpr quint64 auxiliary = 0x20000;
inline constexpr quint64 canJoinAllApplications = 0x40000;

// `current` without `remove`, then with `insert`, after clearing the rest of every exclusive
// group that `insert` touches (a window cannot both join every desktop and follow the active one).
quint64 updated(quint64 current, quint64 insert, quint64 remove);

} // namespace CollectionBehavior
