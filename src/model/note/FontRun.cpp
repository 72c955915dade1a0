#include "model/note/FontRun.h"

#include "model/richtext/FontChoiceAttribute.h"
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
    runs.append(FontRun{location, length, std::move(*choice), body.mid(location, length)});
}

bool FontRun::appliesTo(const QString &body) const
{
    return runFitsText(body, location, length, text);
}

JsonResult<FontRun> Json<FontRun>::read(const QJsonValue &value)
{
    auto reader = JsonObjectReader::from(value);
    if (!reader)
        return std::unexpected(reader.error());
    auto location = reader->required<qint64>("location");
    if (!location)
        return std::unexpected(location.error());
    auto length = reader->required<qint64>("length");
    if (!length)
        return std::unexpected(length.error());
    auto choice = reader->required<NoteFontChoice>("choice");
    if (!choice)
        return std::unexpected(choice.error());
    auto text = reader->optional<QString>("text");
    if (!text)
        return std::unexpected(text.error());
    return FontRun{*location, *length, std::move(*choice), std::move(*text)};
}

QJsonValue Json<FontRun>::write(const FontRun &run)
{
    JsonObjectWriter writer;
    writer.write("location", run.location);
    writer.write("length", run.length);
    writer.write("choice", run.choice);
    writer.writeOptional("text", run.text);
    return writer.take();
}
