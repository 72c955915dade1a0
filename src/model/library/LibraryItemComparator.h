#pragma once

#include <QtCore/QList>
#include <QtCore/qnamespace.h>

// One key of the list's column sort: a field of the item and a direction. The list header
// writes an array of them, first = most important.
struct LibraryItemComparator
{
    enum class Field { title, modified, totalStorageBytes, colorName, contentEdited, folderNames };

    Field field = Field::title;
    Qt::SortOrder order = Qt::AscendingOrder;

    bool operator==(const LibraryItemComparator &) const = default;
};

using LibraryItemSortOrder = QList<LibraryItemComparator>;
