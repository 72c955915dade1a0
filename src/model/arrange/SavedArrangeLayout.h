#pragma once

#include "model/values/Date.h"
#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

// A named arrangement of the note windows of one screen, saved to be applied again: every
// visible window's frame, most recently viewed first. A new id for every save; names need not
// be unique.
struct SavedArrangeLayout
{
    struct Entry
    {
        QUuid noteID;
        Rect frame;
        // The display the layout was saved from, the same in every entry; none when it has no
        // number.
        std::optional<quint64> screenNumber;

        bool operator==(const Entry &) const = default;
    };

    QUuid id;
    QString name;
    Date savedAt;
    QList<Entry> entries;

    bool operator==(const SavedArrangeLayout &) const = default;

    // The typed name without white space at its ends; "Layout" when nothing is left.
    static QString nameFromTyped(const QString &typed);
};
