/*
 * Turns a stored sort name into its key by an exact, case-sensitive table lookup.
 */
#include "model/note/LibrarySortKey.h"

#include <array>
#include <utility>

namespace LibrarySortKeys {

std::optional<LibrarySortKey> fromRaw(QStringView raw)
{
    // The count must equal the number of entries: a spare one would have empty text and make an
    // empty value read as `recent`.
    static constexpr std::array<std::pair<QStringView, LibrarySortKey>, 7> rawValues{{
        {u"recent", LibrarySortKey::recent},
        {u"title", LibrarySortKey::title},
        {u"modified", LibrarySortKey::modified},
        {u"color", LibrarySortKey::color},
        {u"folder", LibrarySortKey::folder},
        {u"size", LibrarySortKey::size},
        {u"manual", LibrarySortKey::manual},
    }};
    for (const auto &[text, key] : rawValues)
        if (raw == text)
            return key;
    return std::nullopt;
}

} // namespace LibrarySortKeys
