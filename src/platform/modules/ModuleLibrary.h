#pragma once

#include <QtCore/QStringList>
#include <QtCore/qglobal.h>

// Finds the modules of the program: shared libraries whose code and dependencies are loaded on
// first use rather than with the program (text recognition, media playback, PDF pages). A module
// stays loaded once found: what it made keeps its code there.
namespace ModuleLibrary {

// Beside the program, in the library folder of the prefix the program is installed under, in
// the configured prefix's, then where the system looks (or one loaded already, as in the tests
// that link it).
QStringList candidates(QLatin1StringView fileName);

// The entry point `symbol` of the first candidate that loads and has it; null where none does,
// which is logged. Safe from any thread.
QFunctionPointer resolve(const QStringList &candidates, const char *symbol);

// The table of functions that the module `fileName` hands the program from its entry point
// `symbol`; null where no candidate has it.
template<class Table> const Table *table(QLatin1StringView fileName, const char *symbol)
{
    const auto entry = reinterpret_cast<const Table *(*)()>(resolve(candidates(fileName), symbol));
    return entry ? entry() : nullptr;
}

} // namespace ModuleLibrary
