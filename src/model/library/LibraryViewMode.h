#pragma once

#include "model/values/StringEnum.h"

#include <QtCore/QString>
#include <optional>

// How the library presents a section's notes. The raw value is what the user defaults keep
// under "libraryViewMode"; the cases are listed in switch order.
enum class LibraryViewMode { cards, list, graph };

template<> struct EnumTable<LibraryViewMode>
{
    static constexpr const char *context = "LibraryViewMode";
    static constexpr EnumCase<LibraryViewMode> cases[] = {
        {LibraryViewMode::cards, "cards"},
        {LibraryViewMode::list, "list"},
        {LibraryViewMode::graph, "graph"},
    };
};

namespace LibraryViewModes {

inline constexpr auto defaultsKey = "libraryViewMode";
inline constexpr LibraryViewMode defaultMode = LibraryViewMode::cards;

QString rawValue(LibraryViewMode mode);
// Exact, case-sensitive; none for a value that names no mode.
std::optional<LibraryViewMode> fromRaw(QStringView raw);

} // namespace LibraryViewModes
