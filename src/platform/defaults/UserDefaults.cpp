#include "platform/defaults/UserDefaults.h"

#include "model/values/Date.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QLocale>
#include <limits>

// Every value but bytes is stored as text, the form an INI file gives back; numbers are
// written and read in the C locale.
static std::optional<QString> storedText(const QVariant &value)
{
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

// The stored text as a number, read by `parse`; none where it is missing or not a number.
template<typename Number, typename Parse>
static std::optional<Number> storedNumber(const QVariant &value, Parse parse)
{
    const auto text = storedText(value);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const Number number = parse(*text, &ok);
    return ok ? std::optional(number) : std::nullopt;
}

// The stored text as a JSON document; none where it is missing or does not parse.
static std::optional<QJsonDocument> storedJson(const QVariant &value)
{
    const auto text = storedText(value);
    if (!text)
        return std::nullopt;
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(text->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document;
}

template<> std::optional<bool> UserDefaults::value<bool>(QAnyStringView key) const
{
    const auto text = storedText(stored(key));
    if (text == u"true")
        return true;
    if (text == u"false")
        return false;
    return std::nullopt;
}

template<> void UserDefaults::setValue<bool>(QAnyStringView key, const bool &value)
{
    store(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

template<> std::optional<qint64> UserDefaults::value<qint64>(QAnyStringView key) const
{
    return storedNumber<qint64>(stored(key),
                                [](const QString &text, bool *ok) { return text.toLongLong(ok); });
}

template<> void UserDefaults::setValue<qint64>(QAnyStringView key, const qint64 &value)
{
    store(key, QString::number(value));
}

template<> std::optional<int> UserDefaults::value<int>(QAnyStringView key) const
{
    const auto number = value<qint64>(key);
    if (!number || *number < std::numeric_limits<int>::min() ||
        *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*number);
}

template<> void UserDefaults::setValue<int>(QAnyStringView key, const int &value)
{
    setValue<qint64>(key, value);
}

template<> std::optional<double> UserDefaults::value<double>(QAnyStringView key) const
{
    return storedNumber<double>(stored(key),
                                [](const QString &text, bool *ok) { return text.toDouble(ok); });
}

template<> void UserDefaults::setValue<double>(QAnyStringView key, const double &value)
{
    // The shortest text that reads back as the same double.
    store(key, QString::number(value, 'g', QLocale::FloatingPointShortest));
}

template<> std::optional<QString> UserDefaults::value<QString>(QAnyStringView key) const
{
    return storedText(stored(key));
}

template<> void UserDefaults::setValue<QString>(QAnyStringView key, const QString &value)
{
    store(key, value);
}

template<> std::optional<QByteArray> UserDefaults::value<QByteArray>(QAnyStringView key) const
{
    const QVariant value = stored(key);
    if (value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return value.toByteArray();
}

template<> void UserDefaults::setValue<QByteArray>(QAnyStringView key, const QByteArray &value)
{
    store(key, value);
}

// A list is stored as a JSON array of strings: INI lists lose the empty and one-element cases.
template<> std::optional<QStringList> UserDefaults::value<QStringList>(QAnyStringView key) const
{
    const std::optional<QJsonDocument> document = storedJson(stored(key));
    if (!document || !document->isArray())
        return std::nullopt;
    QStringList items;
    for (const QJsonValue &item : document->array()) {
        if (!item.isString())
            return std::nullopt;
        items.append(item.toString());
    }
    return items;
}

template<> void UserDefaults::setValue<QStringList>(QAnyStringView key, const QStringList &value)
{
    const QJsonDocument document(QJsonArray::fromStringList(value));
    store(key, QString::fromUtf8(document.toJson(QJsonDocument::Compact)));
}

// A dictionary is stored as JSON text too, the way lists are.
template<> std::optional<QJsonObject> UserDefaults::value<QJsonObject>(QAnyStringView key) const
{
    const std::optional<QJsonDocument> document = storedJson(stored(key));
    if (!document || !document->isObject())
        return std::nullopt;
    return document->object();
}

template<> void UserDefaults::setValue<QJsonObject>(QAnyStringView key, const QJsonObject &value)
{
    store(key, QString::fromUtf8(QJsonDocument(value).toJson(QJsonDocument::Compact)));
}

template<> std::optional<Date> UserDefaults::value<Date>(QAnyStringView key) const
{
    const auto seconds = value<double>(key);
    return seconds ? std::optional(Date(*seconds)) : std::nullopt;
}

template<> void UserDefaults::setValue<Date>(QAnyStringView key, const Date &value)
{
    setValue<double>(key, value.secondsSinceReference());
}
