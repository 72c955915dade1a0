#pragma once

#include <QtCore/QString>

// One note as the desktop's search sees it.
struct DesktopSearchItem
{
    QString id; // the note's identifier, upper case
    QString title;
    QString description;
    QString text;
    double modifiedAt = 0; // seconds since 1970

    bool operator==(const DesktopSearchItem &) const = default;
};
