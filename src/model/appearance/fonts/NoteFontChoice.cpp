#include "model/appearance/fonts/NoteFontChoice.h"

#include "model/values/JsonFields.h"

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

namespace {

constexpr auto noteFontChoiceFields =
    std::tuple{JsonFields::required("id", &NoteFontChoice::id),
               JsonFields::required("displayName", &NoteFontChoice::displayName),
               JsonFields::optional("familyName", &NoteFontChoice::familyName),
               JsonFields::optional("postScriptName", &NoteFontChoice::postScriptName),
               JsonFields::required("source", &NoteFontChoice::source),
               JsonFields::optional("preset", &NoteFontChoice::preset),
               JsonFields::required("fallback", &NoteFontChoice::fallback)};

} // namespace

JsonResult<NoteFontChoice> Json<NoteFontChoice>::read(const QJsonValue &value)
{
    return JsonFields::read<NoteFontChoice>(value, noteFontChoiceFields);
}

QJsonValue Json<NoteFontChoice>::write(const NoteFontChoice &choice)
{
    return JsonFields::write(choice, noteFontChoiceFields);
}
