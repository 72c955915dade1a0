/*
 * Orders deleted notes for a sort key by sorting a vector of indices, then copying the entries out
 * once in that sequence. Title and colour keys are built before sorting and stored at their
 * entry's index, so the comparisons look them up instead of collating or normalizing again. The
 * sorts are stable, so ties left by a comparison keep the incoming order.
 */
#include "library/view/LibraryViewState.h"

#include "store/deleted/DeletedNoteEntry.h"

#include <QtCore/QCollator>
#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Titles collate in the user's language with case ignored; digits compare one by one.
std::vector<QCollatorSortKey> deletedOrderTitleKeys(const QList<DeletedNoteEntry> &entries)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(entries.size()));
    for (const DeletedNoteEntry &entry : entries)
        keys.push_back(collator.sortKey(entry.displayTitle));
    return keys;
}

// Header colours compare by code point once canonically composed, case kept.
std::vector<QList<uint>> deletedOrderColorKeys(const QList<DeletedNoteEntry> &entries)
{
    std::vector<QList<uint>> keys;
    keys.reserve(size_t(entries.size()));
    for (const DeletedNoteEntry &entry : entries)
        keys.push_back(entry.headerHex.normalized(QString::NormalizationForm_C).toUcs4());
    return keys;
}

} // namespace

QList<DeletedNoteEntry>
LibraryViewState::orderDeletedEntries(const QList<DeletedNoteEntry> &entries,
                                      LibrarySortKey sortKey)
{
    // Zero or one entry is already in order, so no keys are built.
    if (entries.size() < 2)
        return entries;
    std::vector<qsizetype> order(size_t(entries.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    const auto at = [&](qsizetype index) -> const DeletedNoteEntry & {
        return entries.at(index);
    };
    // Strictly greater, so equal times count as a tie, as the sort requires. It also breaks ties
    // between equal sizes.
    const auto newerDeletion = [&](qsizetype a, qsizetype b) {
        return at(a).deletedAt > at(b).deletedAt;
    };
    switch (sortKey) {
    // Deleted entries have no folder or manual order here, so both keys give the latest deletion
    // first.
    case LibrarySortKey::recent:
    case LibrarySortKey::folder:
    case LibrarySortKey::manual:
        std::ranges::stable_sort(order, newerDeletion);
        break;
    case LibrarySortKey::title: {
        const auto titles = deletedOrderTitleKeys(entries);
        std::ranges::stable_sort(order, [&](qsizetype a, qsizetype b) {
            return titles[size_t(a)].compare(titles[size_t(b)]) < 0;
        });
        break;
    }
    case LibrarySortKey::modified:
        std::ranges::stable_sort(
            order, [&](qsizetype a, qsizetype b) { return at(a).modifiedAt > at(b).modifiedAt; });
        break;
    case LibrarySortKey::color: {
        const auto colors = deletedOrderColorKeys(entries);
        const auto titles = deletedOrderTitleKeys(entries);
        // The title decides only between identical colour texts. Case counts: "#AA0000" sorts
        // before "#aa0000" whatever their titles, because "A" is code point 65 and "a" is 97.
        std::ranges::stable_sort(order, [&](qsizetype a, qsizetype b) {
            if (colors[size_t(a)] != colors[size_t(b)])
                return colors[size_t(a)] < colors[size_t(b)];
            return titles[size_t(a)].compare(titles[size_t(b)]) < 0;
        });
        break;
    }
    case LibrarySortKey::size:
        // Largest first; of two entries with 500 bytes each, the one deleted later leads.
        std::ranges::stable_sort(order, [&](qsizetype a, qsizetype b) {
            if (at(a).storageBytes != at(b).storageBytes)
                return at(a).storageBytes > at(b).storageBytes;
            return newerDeletion(a, b);
        });
        break;
    }
    QList<DeletedNoteEntry> ordered;
    ordered.reserve(entries.size());
    for (const qsizetype index : order)
        ordered.append(entries.at(index));
    return ordered;
}
