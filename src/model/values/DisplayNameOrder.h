#pragma once

#include <QtCore/QCollator>
#include <QtCore/QList>
#include <algorithm>

// The collation of the names the user sees, in the current language: numbers by value, case
// ignored.
inline QCollator displayNameCollator()
{
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// Orders items by the names the user sees; items with equal names keep their original order.
template<class T, class NameOf> void sortByDisplayName(QList<T> &items, NameOf nameOf)
{
    const QCollator collator = displayNameCollator();
    std::stable_sort(items.begin(), items.end(), [&](const T &a, const T &b) {
        return collator.compare(nameOf(a), nameOf(b)) < 0;
    });
}
