/*
 * Records which parts of a body use another font and checks later whether such a record still
 * fits. Each run takes a copy of the text it covers when collected, and that copy is what a
 * changed body is compared with.
 */
#include "model/note/FontRun.h"

#include "model/richtext/FontChoiceAttribute.h"
#include "model/values/JsonFields.h"
#include "model/values/text/TextEquality.h"

bool FontRun::operator==(const FontRun &other) const
{
    return location == other.location && length == other.length && choice == other.choice &&
           textEquals(text, other.text);
}

void FontRun::appendRun(const QString &body, qint64 location, qint64 length,
                        const AttributeValue *fontChoiceValue, QList<FontRun> &runs)
{
    if (length <= 0)
        return;
    auto choice = FontChoiceAttribute::choice(fontChoiceValue);
    if (!choice)
        return;
    // For "Hello world" with location 6 and length 5, the run remembers "world".
    runs.append(FontRun{location, length, std::move(*choice), body.mid(location, length)});
}

bool FontRun::appliesTo(const QString &body) const
{
    return runFitsText(body, location, length, text);
}

namespace {

// Reading and writing share this table, so a field added here takes part in both. A run without
// "text" still reads.
constexpr auto fontRunFields = std::tuple{JsonFields::required("location", &FontRun::location),
                                          JsonFields::required("length", &FontRun::length),
                                          JsonFields::required("choice", &FontRun::choice),
                                          JsonFields::optional("text", &FontRun::text)};

} // namespace

JsonResult<FontRun> Json<FontRun>::read(const QJsonValue &value)
{
    return JsonFields::read<FontRun>(value, fontRunFields);
}

QJsonValue Json<FontRun>::write(const FontRun &value)
{
    return JsonFields::write(value, fontRunFields);
}
