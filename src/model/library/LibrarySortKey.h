#pragma once

#include "model/values/StringEnum.h"

#include <QtCore/QString>
#include <optional>

// How the library orders a section's notes. The raw value is what the user defaults keep under
// "librarySortKey"; the cases are listed in menu order.
enum class LibrarySortKey { recent, title, modified, color, folder, size, manual };

template<> struct EnumTable<LibrarySortKey>
{
    static constexpr const char *context = "LibrarySortKey";
    static constexpr EnumCase<LibrarySortKey> cases[] = {
        {LibrarySortKey::recent, "recent", QT_TRANSLATE_NOOP("LibrarySortKey", "Recent")},
        {LibrarySortKey::title, "title", QT_TRANSLATE_NOOP("LibrarySortKey", "Title")},
        {LibrarySortKey::modified, "modified", QT_TRANSLATE_NOOP("LibrarySortKey", "Modified")},
        {LibrarySortKey::color, "color", QT_TRANSLATE_NOOP("LibrarySortKey", "Color")},
        {LibrarySortKey::folder, "folder", QT_TRANSLATE_NOOP("LibrarySortKey", "Folder")},
        {LibrarySortKey::size, "size", QT_TRANSLATE_NOOP("LibrarySortKey", "Size")},
        // The user's own order is offered as "Custom".
        {LibrarySortKey::manual, "manual", QT_TRANSLATE_NOOP("LibrarySortKey", "Custom")},
    };
};

namespace LibrarySortKeys {

inline constexpr auto defaultsKey = "librarySortKey";
inline constexpr LibrarySortKey defaultKey = LibrarySortKey::recent;

QString rawValue(LibrarySortKey key);
// Exact, case-sensitive; none for a value that names no sort.
std::optional<LibrarySortKey> fromRaw(QStringView raw);
// The stored choice, or the default when nothing usable is stored.
LibrarySortKey restored(const std::optional<QString> &stored);
// Every key in menu order.
QList<LibrarySortKey> allCases();

// The translated title, for menus and column headers.
QString title(LibrarySortKey key);
// The untranslated title, for labels that translate when they are shown.
const char *titleKey(LibrarySortKey key);

} // namespace LibrarySortKeys
