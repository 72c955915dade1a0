#pragma once

#include <QtCore/QList>
#include <algorithm>
#include <concepts>

// The order in which exports list floating objects of one kind: from the top of the note
// down, by the object's y in the text view. Objects at equal heights keep the note's order.
template<class Object>
    requires requires(const Object &object) {
        { object.y } -> std::convertible_to<double>;
    }
QList<Object> sortedForExport(QList<Object> objects)
{
    std::stable_sort(objects.begin(), objects.end(),
                     [](const Object &a, const Object &b) { return a.y < b.y; });
    return objects;
}
