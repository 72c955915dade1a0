/*
 * Maps sort keys to column comparators and back. A key sent through both functions returns
 * unchanged, except `manual`, which comes back as `modified`. Adding a key or field means changing
 * both switches to keep that round trip.
 */
#include "library/view/LibraryViewState.h"

LibraryItemSortOrder LibraryViewState::tableSortFor(LibrarySortKey sortKey)
{
    using Field = LibraryItemComparator::Field;
    constexpr Qt::SortOrder up = Qt::AscendingOrder;
    constexpr Qt::SortOrder down = Qt::DescendingOrder;
    switch (sortKey) {
    case LibrarySortKey::recent:
        return {{Field::contentEdited, down}};
    case LibrarySortKey::title:
        return {{Field::title, up}};
    // The title orders notes that share a colour name.
    case LibrarySortKey::color:
        return {{Field::colorName, up}, {Field::title, up}};
    case LibrarySortKey::folder:
        return {{Field::folderNames, up}, {Field::title, up}};
    case LibrarySortKey::size:
        return {{Field::totalStorageBytes, down}};
    case LibrarySortKey::modified:
    case LibrarySortKey::manual:
        break;
    }
    return {{Field::modified, down}};
}

LibrarySortKey LibraryViewState::sortKeyOf(const LibraryItemSortOrder &tableSort)
{
    using Field = LibraryItemComparator::Field;
    // Must come before first(), which needs a non-empty list.
    if (tableSort.isEmpty())
        return LibrarySortKey::modified;
    // Only the field is read, so a column sorted in either direction gives the same key.
    switch (tableSort.first().field) {
    case Field::title:
        return LibrarySortKey::title;
    case Field::contentEdited:
        return LibrarySortKey::recent;
    case Field::colorName:
        return LibrarySortKey::color;
    case Field::folderNames:
        return LibrarySortKey::folder;
    case Field::totalStorageBytes:
        return LibrarySortKey::size;
    case Field::modified:
        break;
    }
    return LibrarySortKey::modified;
}
