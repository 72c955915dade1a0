/*
 * Stores a font choice as the JSON that Json<NoteFontChoice> writes and reads it back through the
 * same type, so a change to the written form has to be matched in the reading.
 */
#include "model/richtext/FontChoiceAttribute.h"

#include "model/values/Json.h"

namespace FontChoiceAttribute {

QString value(const NoteFontChoice &choice)
{
    return QString::fromUtf8(serializeJson(Json<NoteFontChoice>::write(choice)));
}

std::optional<NoteFontChoice> choice(const AttributeValue *value)
{
    const QString *text = value ? std::get_if<QString>(value) : nullptr;
    if (!text)
        return std::nullopt;
    const auto json = parseJsonDocument(text->toUtf8());
    if (!json)
        return std::nullopt;
    auto decoded = Json<NoteFontChoice>::read(*json);
    if (!decoded)
        return std::nullopt;
    return std::move(*decoded);
}

} // namespace FontChoiceAttribute
