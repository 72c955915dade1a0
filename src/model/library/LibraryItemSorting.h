#pragma once

#include "model/library/LibraryItemComparator.h"
#include "model/library/LibrarySortKey.h"

#include <QtCore/QList>
#include <QtCore/QStringView>
#include <QtCore/QUuid>

struct LibraryItem;

// The matching items in their incoming order: every token of the folded query must occur in
// the item's search blob. A query that folds to nothing keeps every item.
QList<LibraryItem> filterLibraryItems(const QList<LibraryItem> &items, QStringView query);

// The items in the order of `key`; `manualOrder` (first = top) serves only `manual`. Stable:
// equal items keep their incoming order. Text compares in the current locale.
QList<LibraryItem> sortLibraryItems(const QList<LibraryItem> &items, LibrarySortKey key,
                                    const QList<QUuid> &manualOrder = {});
// The items in the list header's column order; an empty order keeps them as they are.
QList<LibraryItem> sortLibraryItems(const QList<LibraryItem> &items,
                                    const LibraryItemSortOrder &order);
