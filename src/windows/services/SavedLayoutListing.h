#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>

// A saved arrangement of a screen's notes as the resize corner's menu lists it.
struct SavedLayoutListing
{
    QUuid id;
    QString name;
};
