#pragma once

#include "model/values/Json.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

// Stored enumerations are kept as string raw values. Each one specialises EnumTable<E> with:
//   static constexpr const char *context;            translation context of the labels
//   static constexpr EnumCase<E> cases[];             every case in case order
// and, where its decoding is not strict:
//   static constexpr EnumDecode decode;               the rule for values that match no case
//   static constexpr E fallback;                      what such a value decodes to
//   static constexpr EnumAlias<E> aliases[];          older names that still decode
//   static QString unknownMessage(const QString &);   the error text for an unknown name
// Json<E>, rawValue, fromRaw, allCases and label then come from the one table.

template<class E> struct EnumCase
{
    E value;
    const char *raw;
    const char *label = nullptr; // English text and translation key; none for unlabelled ones
};

template<class E> struct EnumAlias
{
    const char *raw;
    E value;
};

enum class EnumDecode {
    Strict,               // a non-string or an unknown name fails
    UnknownGivesFallback, // a non-string fails, an unknown name gives the fallback
    AlwaysFallback,       // whatever is stored gives the fallback (single-case enumerations)
};

template<class E> struct EnumTable;

template<class E>
concept StringEnumeration = requires
{
    EnumTable<E>::context;
    EnumTable<E>::cases;
};

namespace Enums {

template<StringEnumeration E> const EnumCase<E> &caseOf(E value)
{
    for (const EnumCase<E> &entry : EnumTable<E>::cases)
        if (entry.value == value)
            return entry;
    Q_UNREACHABLE();
    return EnumTable<E>::cases[0];
}

template<StringEnumeration E> QString rawValue(E value)
{
    return QString::fromLatin1(caseOf(value).raw);
}

// Exact, case-sensitive match of a raw value; aliases are a decoding matter only.
template<StringEnumeration E> std::optional<E> fromRaw(QStringView raw)
{
    for (const EnumCase<E> &entry : EnumTable<E>::cases)
        if (QLatin1StringView(entry.raw) == raw)
            return entry.value;
    return std::nullopt;
}

template<StringEnumeration E> QList<E> allCases()
{
    QList<E> values;
    for (const EnumCase<E> &entry : EnumTable<E>::cases)
        values.append(entry.value);
    return values;
}

// The translated label; the raw value for enumerations the screens word themselves.
template<StringEnumeration E> QString label(E value)
{
    const EnumCase<E> &entry = caseOf(value);
    if (!entry.label)
        return QString::fromLatin1(entry.raw);
    return QCoreApplication::translate(EnumTable<E>::context, entry.label);
}

template<StringEnumeration E> JsonResult<E> decode(const QJsonValue &json)
{
    using Table = EnumTable<E>;
    constexpr EnumDecode rule = [] {
        if constexpr (requires { Table::decode; })
            return Table::decode;
        else
            return EnumDecode::Strict;
    }();
    if constexpr (rule == EnumDecode::AlwaysFallback) {
        return Table::fallback;
    } else {
        if (!json.isString())
            return jsonFailure(QStringLiteral("expected a string"));
        const QString raw = json.toString();
        if constexpr (requires { Table::aliases; }) {
            for (const EnumAlias<E> &alias : Table::aliases)
                if (QLatin1StringView(alias.raw) == raw)
                    return alias.value;
        }
        if (const auto value = fromRaw<E>(raw))
            return *value;
        if constexpr (rule == EnumDecode::UnknownGivesFallback)
            return Table::fallback;
        if constexpr (requires { Table::unknownMessage(raw); })
            return jsonFailure(Table::unknownMessage(raw));
        else
            return jsonFailure(QStringLiteral("unknown value \"%1\"").arg(raw));
    }
}

} // namespace Enums

template<StringEnumeration E> struct Json<E>
{
    static JsonResult<E> read(const QJsonValue &value) { return Enums::decode<E>(value); }
    static QJsonValue write(const E &value) { return Enums::rawValue(value); }
};
