#pragma once

#include "model/objects/FloatingObjectColorTheme.h"
#include "model/values/Json.h"

#include <QtCore/QUuid>

// The members every floating object's record starts with: its colour choice and its identifier.
struct FloatingObjectBase
{
    FloatingObjectColorTheme colorTheme = FloatingObjectColorTheme::followNote;
    std::optional<QString> customColorHex;
    QUuid id;
};

// The members of the kinds that stand at a point of the note: its x and y, 0 until placed.
struct PlacedFloatingObject : FloatingObjectBase
{
    double x = 0;
    double y = 0;
};

// The Json trait of a floating object kind: a value that is not an object fails; otherwise the
// colour and identifier are read as every kind reads them, and the kind's other keys, each on
// its own, by the readOwnKeys and writeOwnKeys overloads its source file gives, where the trait
// is instantiated.
template<class Object> struct FloatingObjectRecord
{
    static JsonResult<Object> read(const QJsonValue &value);
    static QJsonValue write(const Object &object);
};
