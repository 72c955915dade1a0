/*
 * Converts a library sort key to and from its stored text and titles by looking it up in the
 * enum's case table.
 */
#include "model/library/LibrarySortKey.h"

namespace LibrarySortKeys {

QString rawValue(LibrarySortKey key)
{
    return Enums::rawValue(key);
}

std::optional<LibrarySortKey> fromRaw(QStringView raw)
{
    return Enums::fromRaw<LibrarySortKey>(raw);
}

LibrarySortKey restored(const std::optional<QString> &stored)
{
    if (!stored)
        return defaultKey;
    // Matching is exact, so stored "Recent" names no key and gives the default.
    return fromRaw(*stored).value_or(defaultKey);
}

QList<LibrarySortKey> allCases()
{
    return Enums::allCases<LibrarySortKey>();
}

QString title(LibrarySortKey key)
{
    return Enums::label(key);
}

const char *titleKey(LibrarySortKey key)
{
    return Enums::caseOf(key).label;
}

} // namespace LibrarySortKeys
