#pragma once

#include "model/objects/FloatingObjectColorTheme.h"
#include "model/values/FieldRules.h"

// The keys every floating object's record holds beside its own: its colour choice and its
// identifier, read by the same rules for every kind.
namespace FloatingObjectJson {

// The theme and custom colour as FloatingObjectColors reads them; a fresh identifier when "id"
// is missing or unreadable.
template<class Object> void readColorAndID(const JsonObjectReader &reader, Object &object)
{
    object.colorTheme = FloatingObjectColors::readTheme(reader);
    object.customColorHex = FloatingObjectColors::readCustomHex(reader);
    object.id = FieldRules::identifier(reader);
}

template<class Object> void writeColorAndID(JsonObjectWriter &writer, const Object &object)
{
    writer.write("colorTheme", object.colorTheme);
    writer.writeOptional("customColorHex", object.customColorHex);
    writer.write("id", object.id);
}

} // namespace FloatingObjectJson
