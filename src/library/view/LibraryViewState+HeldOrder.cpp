/*
 * Keeps a date-sorted section's notes in place while the set of notes stays the same. The held ids
 * count only together with the section they were taken in, so the methods compare or set both. One
 * method applies the held order to items; the others replace, fill or clear it.
 */
#include "library/view/LibraryViewState.h"

#include "model/library/LibraryItem.h"

#include <QtCore/QSet>

namespace {

// The size test catches repeats that the sets would hide: [a, a, b] and [a, b] make equal sets.
bool heldOrderSameIDs(const QList<QUuid> &a, const QList<QUuid> &b)
{
    return a.size() == b.size() &&
           QSet<QUuid>(a.cbegin(), a.cend()) == QSet<QUuid>(b.cbegin(), b.cend());
}

} // namespace

bool LibraryViewState::sortsByDate() const
{
    const LibrarySortKey key = effectiveSortKey();
    return key == LibrarySortKey::recent || key == LibrarySortKey::modified;
}

QList<LibraryItem> LibraryViewState::displayItems(const QList<LibraryItem> &items) const
{
    if (!sortsByDate() || heldSection != section || heldOrder.isEmpty())
        return items;
    // A repeated item id leaves this map smaller than the list, and the items are then returned as
    // they came.
    QHash<QUuid, qsizetype> indexOf;
    indexOf.reserve(items.size());
    for (qsizetype index = 0; index < items.size(); ++index)
        indexOf.insert(items.at(index).id, index);
    // Only the very same notes keep the held order: one more or one less takes the fresh sort.
    if (indexOf.size() != items.size() || heldOrder.size() != items.size())
        return items;
    QList<LibraryItem> ordered;
    ordered.reserve(items.size());
    for (const QUuid &id : heldOrder) {
        const auto found = indexOf.constFind(id);
        if (found == indexOf.cend())
            return items;
        ordered.append(items.at(*found));
    }
    return ordered;
}

bool LibraryViewState::updateHeldOrder(const QList<QUuid> &ids)
{
    // Another section's order never carries over, so this replaces it and reports a change even if
    // the ids match.
    if (section != heldSection) {
        heldOrder = ids;
        heldSection = section;
        return true;
    }
    // A date sort keeps its order while the very same notes are shown.
    if (sortsByDate() && !heldOrder.isEmpty() && heldOrderSameIDs(heldOrder, ids))
        return false;
    if (ids == heldOrder)
        return false;
    heldOrder = ids;
    return true;
}

void LibraryViewState::seedHeldOrder(const QList<QUuid> &ids)
{
    if (sortsByDate() && heldSection == section && heldOrder.isEmpty())
        heldOrder = ids;
}

void LibraryViewState::resetHeldOrder()
{
    // With the list empty and the section current, the next non-empty ids pass both early returns
    // in updateHeldOrder and are taken.
    heldOrder.clear();
    heldSection = section;
}
