/*
 * Keeps the items, in their order, whose search text contains every word of the query, in any
 * order and even inside longer words: "mi bu" finds "butter milk".
 */
#include "model/library/LibraryItem.h"
#include "model/library/LibraryItemSorting.h"
#include "model/library/LibrarySearch.h"

#include <algorithm>

QList<LibraryItem> filterLibraryItems(const QList<LibraryItem> &items, QStringView query)
{
    const QString normalized = normalizeLibrarySearchText(query);
    if (normalized.isEmpty())
        return items;
    // The folded query holds single spaces between words and none at its ends.
    const QList<QStringView> tokens = QStringView(normalized).split(u' ', Qt::SkipEmptyParts);
    QList<LibraryItem> matching;
    for (const LibraryItem &item : items) {
        // Needs items built with includeSearchBlob; an empty blob matches no word.
        const bool matches = std::ranges::all_of(
            tokens, [&](QStringView token) { return item.searchBlob.contains(token); });
        if (matches)
            matching.append(item);
    }
    return matching;
}
