#pragma once

#include "model/Json.h"

#include <QtCore/QString>
#include <array>
#include <optional>
#include <utility>

// Enumerations stored by a text value. An enumeration opts in by specialising
// StoredEnumValues with the table of its cases in order:
//   template<> struct StoredEnumValues<Kind> {
//       static constexpr std::array values{std::pair{Kind::a, "a"}, ...};
//   };
// Its JSON form is then that text; reading any other value fails for the value alone.
template<class E>
struct StoredEnumValues;

template<class E>
concept StoredEnum = std::is_enum_v<E> && requires
{
    StoredEnumValues<E>::values;
};

template<StoredEnum E>
constexpr const auto &storedEnumCases()
{
    return StoredEnumValues<E>::values;
}

template<StoredEnum E>
QString storedValue(E value)
{
    for (const auto &[candidate, text] : StoredEnumValues<E>::values) {
        if (candidate == value)
            return QLatin1StringView(text);
    }
    return {};
}

// Exact, case-sensitive match of a stored value.
template<StoredEnum E>
std::optional<E> enumFromStoredValue(QStringView text)
{
    for (const auto &[candidate, stored] : StoredEnumValues<E>::values) {
        if (text == QLatin1StringView(stored))
            return candidate;
    }
    return std::nullopt;
}

template<class E>
requires StoredEnum<E>
struct Json<E>
{
    static JsonResult<E> read(const QJsonValue &value)
    {
        if (!value.isString())
            return jsonFailure(QStringLiteral("expected a text value"));
        const auto parsed = enumFromStoredValue<E>(value.toString());
        if (!parsed)
            return jsonFailure(QStringLiteral("unknown value \"%1\"").arg(value.toString()));
        return *parsed;
    }
    static QJsonValue write(const E &value) { return storedValue(value); }
};
