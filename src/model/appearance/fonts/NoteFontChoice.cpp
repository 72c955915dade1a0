#include "model/appearance/fonts/NoteFontChoice.h"

#include <QtCore/QHashFunctions>

QString NoteFontChoice::label() const
{
    return preset ? Enums::label(*preset) : displayName;
}

const NoteFontChoice &NoteFontChoice::systemDefault()
{
    static const NoteFontChoice choice = forPreset(NoteFontStyle::System);
    return choice;
}

NoteFontChoice NoteFontChoice::forPreset(NoteFontStyle style)
{
    return {QStringLiteral("preset:") + Enums::rawValue(style),
            Enums::label(style),
            std::nullopt,
            std::nullopt,
            NoteFontSource::SystemPreset,
            style,
            style};
}

size_t qHash(const NoteFontChoice &choice, size_t seed)
{
    return qHashMulti(seed, choice.id, choice.displayName, choice.familyName.value_or(QString()),
                      choice.familyName.has_value(), choice.postScriptName.value_or(QString()),
                      choice.postScriptName.has_value(), Enums::rawValue(choice.source),
                      choice.preset ? Enums::rawValue(*choice.preset) : QString(),
                      choice.preset.has_value(), Enums::rawValue(choice.fallback));
}

JsonResult<NoteFontChoice> Json<NoteFontChoice>::read(const QJsonValue &value)
{
    const auto reader = JsonObjectReader::from(value);
    if (!reader)
        return std::unexpected(reader.error());
    auto id = reader->required<QString>("id");
    if (!id)
        return std::unexpected(id.error());
    auto displayName = reader->required<QString>("displayName");
    if (!displayName)
        return std::unexpected(displayName.error());
    auto familyName = reader->optional<QString>("familyName");
    if (!familyName)
        return std::unexpected(familyName.error());
    auto postScriptName = reader->optional<QString>("postScriptName");
    if (!postScriptName)
        return std::unexpected(postScriptName.error());
    auto source = reader->required<NoteFontSource>("source");
    if (!source)
        return std::unexpected(source.error());
    auto preset = reader->optional<NoteFontStyle>("preset");
    if (!preset)
        return std::unexpected(preset.error());
    auto fallback = reader->required<NoteFontStyle>("fallback");
    if (!fallback)
        return std::unexpected(fallback.error());
    return NoteFontChoice{*id,     *displayName, *familyName, *postScriptName,
                          *source, *preset,      *fallback};
}

QJsonValue Json<NoteFontChoice>::write(const NoteFontChoice &value)
{
    JsonObjectWriter writer;
    writer.write("id", value.id);
    writer.write("displayName", value.displayName);
    writer.writeOptional("familyName", value.familyName);
    writer.writeOptional("postScriptName", value.postScriptName);
    writer.write("source", value.source);
    writer.writeOptional("preset", value.preset);
    writer.write("fallback", value.fallback);
    return writer.take();
}
