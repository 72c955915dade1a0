#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>

// One saved stack as a menu lists it: its id, the title it shows and how many notes it lists
// (notes gone from the store still count while the stack lists them).
struct SavedStackListing
{
    QUuid id;
    QString name;
    int noteCount = 0;

    bool operator==(const SavedStackListing &) const = default;
};
