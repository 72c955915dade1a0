#pragma once

#include <QtCore/QCollator>
#include <QtCore/QList>
#include <algorithm>

// Orders items by the names the user sees, in the collation of the current language: numbers
// by value, case ignored, and items with equal names in their original order.
template<class T, class NameOf> void sortByDisplayName(QList<T> &items, NameOf nameOf)
{
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(items.begin(), items.end(), [&](const T &a, const T &b) {
        return collator.compare(nameOf(a), nameOf(b)) < 0;
    });
}
