/*
 * Builds preset font choices, hashes choices and converts them to and from JSON. The reader and
 * the writer use the same seven keys, and the hash covers the same seven fields that equality
 * compares.
 */
#include "model/appearance/fonts/NoteFontChoice.h"

#include "model/values/JsonTry.h"

#include <QtCore/QHashFunctions>

QString NoteFontChoice::label() const
{
    // A preset is labelled afresh on each call, so a displayName stored earlier does not show for
    // it.
    return preset ? Enums::label(*preset) : displayName;
}

const NoteFontChoice &NoteFontChoice::systemDefault()
{
    static const NoteFontChoice choice = forPreset(NoteFontStyle::System);
    return choice;
}

NoteFontChoice NoteFontChoice::forPreset(NoteFontStyle style)
{
    // The style fills both preset and fallback, and the family and PostScript names stay absent.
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
    // Equal choices must hash alike, so a field added to the struct may join here only if equality
    // compares it. Each optional adds its value and whether it is present, which lets an absent
    // name hash apart from an empty one.
    return qHashMulti(seed, choice.id, choice.displayName, choice.familyName.value_or(QString()),
                      choice.familyName.has_value(), choice.postScriptName.value_or(QString()),
                      choice.postScriptName.has_value(), Enums::rawValue(choice.source),
                      choice.preset ? Enums::rawValue(*choice.preset) : QString(),
                      choice.preset.has_value(), Enums::rawValue(choice.fallback));
}

JsonResult<NoteFontChoice> Json<NoteFontChoice>::read(const QJsonValue &value)
{
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    MIRVO_TRY(id, reader->required<QString>("id"));
    MIRVO_TRY(displayName, reader->required<QString>("displayName"));
    MIRVO_TRY(familyName, reader->optional<QString>("familyName"));
    MIRVO_TRY(postScriptName, reader->optional<QString>("postScriptName"));
    MIRVO_TRY(source, reader->required<NoteFontSource>("source"));
    MIRVO_TRY(preset, reader->optional<NoteFontStyle>("preset"));
    MIRVO_TRY(fallback, reader->required<NoteFontStyle>("fallback"));
    // The values follow the field order of the struct, not the order in which the keys were read.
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
