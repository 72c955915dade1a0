/*
 * Sorts items by one fixed key, by the user's own order or by a list of columns. Sorts that need
 * text or manual places first prepare one value per item, then order positions instead of items,
 * and copy the items out at the end. The prepared values are matched to items by index, so they
 * hold only for the list they were made from. The sort is stable, so items that tie in everything
 * compared keep their incoming order.
 */
#include "model/library/LibraryItemSorting.h"

#include "model/library/LibraryItem.h"
#include "model/values/DisplayNameOrder.h"

#include <QtCore/QCollator>
#include <QtCore/QHash>
#include <algorithm>
#include <numeric>
#include <vector>

namespace {

using LibrarySortingKeys = std::vector<QCollatorSortKey>;

// Colour and folder names compare without reading digit runs as numbers.
QCollator librarySortingCaseInsensitiveCollator()
{
    // Numeric mode stays off, so "Set 10" goes before "Set 2".
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// Collation keys are made once per item and sort, so no comparison collates text again.
template<class TextOf>
LibrarySortingKeys librarySortingKeysOf(const QList<LibraryItem> &items, const QCollator &collator,
                                        TextOf textOf)
{
    // Key i belongs to item i, which the comparisons rely on. The list is grown by push_back
    // because a QCollatorSortKey cannot be default-constructed.
    LibrarySortingKeys keys;
    keys.reserve(size_t(items.size()));
    for (const LibraryItem &item : items)
        keys.push_back(collator.sortKey(textOf(item)));
    return keys;
}

// Serves the title sort, the title column and the tie-breaks of the colour and folder sorts, so
// titles follow one order in all of them.
LibrarySortingKeys librarySortingTitleKeys(const QList<LibraryItem> &items)
{
    return librarySortingKeysOf(items, displayNameCollator(),
                                [](const LibraryItem &item) { return item.title; });
}

// Sorts positions into `items` stably by `before` and gives the items in that order.
template<class Before>
QList<LibraryItem> librarySortingReordered(const QList<LibraryItem> &items, Before before)
{
    std::vector<qsizetype> order(size_t(items.size()));
    // For items C, A, B the positions start as 0, 1, 2 and are sorted to 1, 2, 0, which gives A,
    // B, C.
    std::iota(order.begin(), order.end(), qsizetype(0));
    // `before` receives positions, not items, and must return false for equal ones, as a strict
    // weak ordering demands.
    std::ranges::stable_sort(order, before);
    QList<LibraryItem> sorted;
    sorted.reserve(items.size());
    for (const qsizetype index : order)
        sorted.append(items.at(index));
    return sorted;
}

// Negative when `a` goes first in ascending order.
template<class T> int librarySortingCompare(const T &a, const T &b)
{
    // Two comparisons rather than a subtraction, whose result might not fit an int for large byte
    // counts.
    return a < b ? -1 : (b < a ? 1 : 0);
}

QList<LibraryItem> librarySortedByRecent(const QList<LibraryItem> &items)
{
    return librarySortingReordered(items, [&](qsizetype a, qsizetype b) {
        // Greater-than puts the latest edit first.
        return items.at(a).contentEdited > items.at(b).contentEdited;
    });
}

QList<LibraryItem> librarySortedByTitle(const QList<LibraryItem> &items)
{
    const LibrarySortingKeys titles = librarySortingTitleKeys(items);
    return librarySortingReordered(items, [&](qsizetype a, qsizetype b) {
        return titles[size_t(a)].compare(titles[size_t(b)]) < 0;
    });
}

QList<LibraryItem> librarySortedByModified(const QList<LibraryItem> &items)
{
    return librarySortingReordered(items, [&](qsizetype a, qsizetype b) {
        return items.at(a).modified > items.at(b).modified;
    });
}

QList<LibraryItem> librarySortedByColor(const QList<LibraryItem> &items)
{
    // Groups by the colour's shown name, so different custom colours with the same name stand
    // together, ordered by title.
    const LibrarySortingKeys colors =
        librarySortingKeysOf(items, librarySortingCaseInsensitiveCollator(),
                             [](const LibraryItem &item) { return item.colorName; });
    const LibrarySortingKeys titles = librarySortingTitleKeys(items);
    return librarySortingReordered(items, [&](qsizetype a, qsizetype b) {
        // Zero means the same colour name and leaves the decision to the title.
        if (const int byColor = colors[size_t(a)].compare(colors[size_t(b)]))
            return byColor < 0;
        return titles[size_t(a)].compare(titles[size_t(b)]) < 0;
    });
}

// Notes in a folder come first; the folderless ones end the list, by title.
QList<LibraryItem> librarySortedByFolder(const QList<LibraryItem> &items)
{
    const LibrarySortingKeys folders =
        librarySortingKeysOf(items, librarySortingCaseInsensitiveCollator(),
                             [](const LibraryItem &item) { return item.folderNames; });
    const LibrarySortingKeys titles = librarySortingTitleKeys(items);
    return librarySortingReordered(items, [&](qsizetype a, qsizetype b) {
        const bool aFiled = !items.at(a).folderNames.isEmpty();
        const bool bFiled = !items.at(b).folderNames.isEmpty();
        // Tested before the names because an empty name would otherwise collate ahead of the
        // others. An item in several folders is placed by its whole joined text, such as "Home,
        // Work".
        if (aFiled != bFiled)
            return aFiled;
        // Two folderless items have equal keys here and go on to the title.
        if (const int byFolder = folders[size_t(a)].compare(folders[size_t(b)]))
            return byFolder < 0;
        return titles[size_t(a)].compare(titles[size_t(b)]) < 0;
    });
}

QList<LibraryItem> librarySortedBySize(const QList<LibraryItem> &items)
{
    return librarySortingReordered(items, [&](qsizetype a, qsizetype b) {
        const LibraryItem &first = items.at(a);
        const LibraryItem &second = items.at(b);
        // Largest first. Items built without includeStorage all have size 0, so they fall to the
        // latest modification.
        if (first.totalStorageBytes != second.totalStorageBytes)
            return first.totalStorageBytes > second.totalStorageBytes;
        return first.modified > second.modified;
    });
}

// The user's order first (an identifier listed twice keeps its first place), then every other
// item by recent edit.
QList<LibraryItem> librarySortedManually(const QList<LibraryItem> &items,
                                         const QList<QUuid> &manualOrder)
{
    QHash<QUuid, qsizetype> positions;
    positions.reserve(manualOrder.size());
    // Runs backwards because a later insert replaces an earlier one: for A, B, A the places 2, 1,
    // 0 are written in turn, and A ends at 0.
    for (qsizetype position = manualOrder.size() - 1; position >= 0; --position)
        positions.insert(manualOrder.at(position), position); // the first place wins
    std::vector<qsizetype> positionOf;
    positionOf.reserve(size_t(items.size()));
    // Looks each place up once, so comparisons need no hashing; -1 marks an item the user's order
    // does not list.
    for (const LibraryItem &item : items)
        positionOf.push_back(positions.value(item.id, -1));
    return librarySortingReordered(items, [&](qsizetype a, qsizetype b) {
        const qsizetype aPosition = positionOf[size_t(a)];
        const qsizetype bPosition = positionOf[size_t(b)];
        // Only two unlisted items get past this block to the date. With the order B, A and
        // unlisted C and D, of which D was edited later, the result is B, A, D, C.
        if (aPosition >= 0 || bPosition >= 0) {
            if (aPosition < 0 || bPosition < 0)
                return aPosition >= 0;
            return aPosition < bPosition;
        }
        return items.at(a).contentEdited > items.at(b).contentEdited;
    });
}

} // namespace

// `manualOrder` is read for the manual key only; a key that matches no case leaves the items as
// they came.
QList<LibraryItem> sortLibraryItems(const QList<LibraryItem> &items, LibrarySortKey key,
                                    const QList<QUuid> &manualOrder)
{
    switch (key) {
    case LibrarySortKey::recent:
        return librarySortedByRecent(items);
    case LibrarySortKey::title:
        return librarySortedByTitle(items);
    case LibrarySortKey::modified:
        return librarySortedByModified(items);
    case LibrarySortKey::color:
        return librarySortedByColor(items);
    case LibrarySortKey::folder:
        return librarySortedByFolder(items);
    case LibrarySortKey::size:
        return librarySortedBySize(items);
    case LibrarySortKey::manual:
        return librarySortedManually(items, manualOrder);
    }
    return items;
}

QList<LibraryItem> sortLibraryItems(const QList<LibraryItem> &items,
                                    const LibraryItemSortOrder &order)
{
    if (order.isEmpty())
        return items;
    using Field = LibraryItemComparator::Field;
    // Tells which text columns take part, so that collation keys are made for those alone.
    // compareBy reads a key list only for a field named in `order`, so the empty lists are not
    // indexed.
    const auto uses = [&](Field field) {
        return std::ranges::any_of(order, [&](const LibraryItemComparator &comparator) {
            return comparator.field == field;
        });
    };
    const LibrarySortingKeys titles =
        uses(Field::title) ? librarySortingTitleKeys(items) : LibrarySortingKeys();
    const LibrarySortingKeys colors =
        uses(Field::colorName)
            ? librarySortingKeysOf(items, librarySortingCaseInsensitiveCollator(),
                                   [](const LibraryItem &item) { return item.colorName; })
            : LibrarySortingKeys();
    const LibrarySortingKeys folders =
        uses(Field::folderNames)
            ? librarySortingKeysOf(items, librarySortingCaseInsensitiveCollator(),
                                   [](const LibraryItem &item) { return item.folderNames; })
            : LibrarySortingKeys();
    // Answers in the ascending sense whatever the column's direction; the caller applies the
    // direction.
    const auto compareBy = [&](Field field, qsizetype a, qsizetype b) {
        switch (field) {
        case Field::title:
            return titles[size_t(a)].compare(titles[size_t(b)]);
        case Field::modified:
            return librarySortingCompare(items.at(a).modified, items.at(b).modified);
        case Field::totalStorageBytes:
            return librarySortingCompare(items.at(a).totalStorageBytes,
                                         items.at(b).totalStorageBytes);
        case Field::colorName:
            return colors[size_t(a)].compare(colors[size_t(b)]);
        case Field::contentEdited:
            return librarySortingCompare(items.at(a).contentEdited, items.at(b).contentEdited);
        // Unlike the fixed folder sort, folderless items are not set apart: their empty name is
        // collated like any other, so ascending order puts them first.
        case Field::folderNames:
            return folders[size_t(a)].compare(folders[size_t(b)]);
        }
        return 0;
    };
    return librarySortingReordered(items, [&](qsizetype a, qsizetype b) {
        // The first column that tells the two items apart decides, and later columns are not
        // looked at.
        for (const LibraryItemComparator &comparator : order) {
            const int result = compareBy(comparator.field, a, b);
            // Descending flips the test, not the finished list, so ties keep their incoming order
            // in both directions. A result of -1 gives true for ascending and false for
            // descending.
            if (result != 0)
                return comparator.order == Qt::AscendingOrder ? result < 0 : result > 0;
        }
        // Equal in every column: false both ways round leaves the pair to the stable sort.
        return false;
    });
}
