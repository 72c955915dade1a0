#pragma once

#include "model/objects/FloatingObjectBase.h"
#include "model/values/FieldRules.h"

#include <QtCore/QUuid>

// The keys every floating object's record holds beside its own: its colour choice and its
// identifier, read by the same rules for every kind; and the position, caption and footnote
// that most kinds hold alike.
namespace FloatingObjectJson {

// The theme and custom colour as FloatingObjectColors reads them; a fresh identifier when "id"
// is missing or unreadable.
inline void readColorAndID(const JsonObjectReader &reader, FloatingObjectBase &object)
{
    object.colorTheme = FloatingObjectColors::readTheme(reader);
    object.customColorHex = FloatingObjectColors::readCustomHex(reader);
    object.id = FieldRules::identifier(reader);
}

inline void writeColorAndID(JsonObjectWriter &writer, const FloatingObjectBase &object)
{
    writer.write("colorTheme", object.colorTheme);
    writer.writeOptional("customColorHex", object.customColorHex);
    writer.write("id", object.id);
}

// "x" and "y" as FieldRules::coordinate reads them; a non-finite one is written as its fallback.
template<class Object>
void readPosition(const JsonObjectReader &reader, Object &object, double fallbackX = 0,
                  double fallbackY = 0)
{
    object.x = FieldRules::coordinate(reader, "x", fallbackX);
    object.y = FieldRules::coordinate(reader, "y", fallbackY);
}

template<class Object>
void writePosition(JsonObjectWriter &writer, const Object &object, double fallbackX = 0,
                   double fallbackY = 0)
{
    writer.write("x", object.x, fallbackX);
    writer.write("y", object.y, fallbackY);
}

// The optional "caption" and "footnoteID", taken as read.
template<class Object> void readCaptionAndFootnote(const JsonObjectReader &reader, Object &object)
{
    object.caption = reader.lenientOptional<QString>("caption");
    object.footnoteID = reader.lenientOptional<QUuid>("footnoteID");
}

template<class Object> void writeCaptionAndFootnote(JsonObjectWriter &writer, const Object &object)
{
    writer.writeOptional("caption", object.caption);
    writer.writeOptional("footnoteID", object.footnoteID);
}

} // namespace FloatingObjectJson

// FloatingObjectRecord's rules, for the kinds' source files: readOwnKeys and writeOwnKeys are
// the overloads for Object declared there.
template<class Object>
JsonResult<Object> FloatingObjectRecord<Object>::read(const QJsonValue &value)
{
    auto reader = JsonObjectReader::from(value);
    if (!reader)
        return std::unexpected(reader.error());
    Object object;
    FloatingObjectJson::readColorAndID(*reader, object);
    readOwnKeys(*reader, object);
    return object;
}

template<class Object> QJsonValue FloatingObjectRecord<Object>::write(const Object &object)
{
    JsonObjectWriter writer;
    FloatingObjectJson::writeColorAndID(writer, object);
    writeOwnKeys(writer, object);
    return writer.take();
}
