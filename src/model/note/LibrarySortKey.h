#pragma once

#include <QtCore/QStringView>
#include <optional>

// How the library orders its notes, kept in the user defaults under "librarySortKey" by its
// raw value ("recent", "title", "modified", "color", "folder", "size", "manual").
enum class LibrarySortKey { recent, title, modified, color, folder, size, manual };

namespace LibrarySortKeys {

inline constexpr auto defaultsKey = "librarySortKey";

// None for a value that names no sort.
std::optional<LibrarySortKey> fromRaw(QStringView raw);

} // namespace LibrarySortKeys
