#pragma once

#include <QtCore/QFlags>
#include <QtCore/qnamespace.h>

// The keys that change what a click in the library does. Command is Ctrl here; Alt, Meta and
// the rest are ignored.
enum class LibraryClickModifier { command = 1, shift = 2 };
Q_DECLARE_FLAGS(LibraryClickModifiers, LibraryClickModifier)
Q_DECLARE_OPERATORS_FOR_FLAGS(LibraryClickModifiers)

LibraryClickModifiers libraryClickModifiers(Qt::KeyboardModifiers modifiers);
