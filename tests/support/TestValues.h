#pragma once

#include <QtCore/QtGlobal>
#include <limits>

// Values shared by tests of several files; test executables build as unity builds, so a value
// that two files would each define lives here once.
inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
inline constexpr double infinity = std::numeric_limits<double>::infinity();

// Stored key codes of the keys the shortcut tests press.
inline constexpr quint16 keyN = 45;
inline constexpr quint16 keyF = 3;
