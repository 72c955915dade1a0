#pragma once

#include "model/values/JsonError.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <algorithm>
#include <limits>
#include <optional>

class Date;
class QUuid;
struct Point;
struct Size;
struct Rect;

// One trait per stored type:
//   static JsonResult<T> read(const QJsonValue &);
//   static QJsonValue write(const T &);
// Reading is strict; the lenient rules live in JsonObjectReader.
template<class T> struct Json;

#define MIRVO_DECLARE_JSON(Type)                                                                   \
    template<> struct Json<Type>                                                                   \
    {                                                                                              \
        static JsonResult<Type> read(const QJsonValue &value);                                     \
        static QJsonValue write(const Type &value);                                                \
    };

// Booleans only from JSON booleans; integers only from integral numbers in range; doubles
// only from numbers; identifiers only in the 8-4-4-4-12 form; bytes only from strict Base64.
MIRVO_DECLARE_JSON(bool)
MIRVO_DECLARE_JSON(int)
MIRVO_DECLARE_JSON(qint64)
MIRVO_DECLARE_JSON(double)
MIRVO_DECLARE_JSON(QString)
MIRVO_DECLARE_JSON(QUuid)
MIRVO_DECLARE_JSON(QByteArray)
MIRVO_DECLARE_JSON(Date)
MIRVO_DECLARE_JSON(Point) // [x, y]
MIRVO_DECLARE_JSON(Size)  // [width, height]
MIRVO_DECLARE_JSON(Rect)  // [[x, y], [width, height]]
MIRVO_DECLARE_JSON(QJsonObject)
MIRVO_DECLARE_JSON(QJsonArray)
MIRVO_DECLARE_JSON(QJsonValue)

// A strict list: every element must read.
template<class T> struct Json<QList<T>>
{
    static JsonResult<QList<T>> read(const QJsonValue &value)
    {
        if (!value.isArray())
            return jsonFailure(QStringLiteral("expected an array"));
        const QJsonArray array = value.toArray();
        QList<T> items;
        items.reserve(array.size());
        for (qsizetype i = 0; i < array.size(); ++i) {
            auto item = Json<T>::read(array.at(i));
            if (!item)
                return std::unexpected(item.error().under(QStringLiteral("[%1]").arg(i)));
            items.append(std::move(*item));
        }
        return items;
    }
    static QJsonValue write(const QList<T> &items)
    {
        QJsonArray array;
        for (const T &item : items)
            array.append(Json<T>::write(item));
        return array;
    }
};

// A strict map from member names: every value must read.
template<class T> struct Json<QMap<QString, T>>
{
    static JsonResult<QMap<QString, T>> read(const QJsonValue &value)
    {
        if (!value.isObject())
            return jsonFailure(QStringLiteral("expected an object"));
        const QJsonObject object = value.toObject();
        QMap<QString, T> items;
        for (auto it = object.begin(); it != object.end(); ++it) {
            auto item = Json<T>::read(it.value());
            if (!item)
                return std::unexpected(item.error().under(it.key()));
            items.insert(it.key(), std::move(*item));
        }
        return items;
    }
    static QJsonValue write(const QMap<QString, T> &items)
    {
        QJsonObject object;
        for (auto it = items.begin(); it != items.end(); ++it)
            object.insert(it.key(), Json<T>::write(it.value()));
        return object;
    }
};

class JsonMemberNames;

// A key of a JSON object: a Latin-1 literal or a string the caller keeps alive.
class JsonKey
{
public:
    JsonKey(const char *latin1) : m_latin1(latin1) {}
    JsonKey(QLatin1StringView latin1) : m_latin1(latin1) {}
    JsonKey(const QString &text) : m_text(text), m_isText(true) {}

    QJsonValue valueIn(const QJsonObject &object) const;
    // The key's place among the names, or -1.
    qsizetype indexIn(const JsonMemberNames &names) const;
    void insertInto(QJsonObject &object, const QJsonValue &value) const;
    QString toString() const;

private:
    QLatin1StringView m_latin1;
    QStringView m_text;
    bool m_isText = false;
};

// The member names a record reads, built once for records with many: a reader given them takes
// an object's members in one pass instead of looking each name up in the object.
class JsonMemberNames
{
public:
    JsonMemberNames(std::initializer_list<QLatin1StringView> names);
    qsizetype size() const { return m_names.size(); }
    // The name's place, or -1.
    qsizetype indexOf(QLatin1StringView name) const;
    qsizetype indexOf(QStringView name) const;

private:
    QList<QLatin1StringView> m_names;
    // Open addressing by a hash of the name's code units: places in m_names, -1 where free.
    QList<int> m_slots;
};

namespace JsonDetail {
bool holdsNonFinite(const QJsonValue &value);
void logNonFiniteSubstitution(const JsonKey &key);
} // namespace JsonDetail

// Reads the members of one object by the three rules every record uses:
// strict (a bad value fails the record), lenient (a bad value gives the fallback) and
// lenient lists (bad elements are skipped). JSON null counts as absent.
class JsonObjectReader
{
public:
    explicit JsonObjectReader(QJsonObject object) : m_object(std::move(object)) {}
    // Takes the members in one pass, each to the place of its name; the names must outlive the
    // reader. A key outside them is still looked up in the object.
    JsonObjectReader(QJsonObject object, const JsonMemberNames &names);
    // Fails unless the value is an object.
    static JsonResult<JsonObjectReader> from(const QJsonValue &value);
    static JsonResult<JsonObjectReader> from(const QJsonValue &value, const JsonMemberNames &names);

    const QJsonObject &object() const { return m_object; }
    bool contains(const JsonKey &key) const { return !valueOf(key).isUndefined(); }
    // Present and not null.
    bool has(const JsonKey &key) const;

    // Strict, must be present.
    template<class T> JsonResult<T> required(const JsonKey &key) const
    {
        const QJsonValue value = valueOf(key);
        if (isAbsent(value))
            return std::unexpected(JsonError{key.toString(), QStringLiteral("missing")});
        return withKey(key, Json<T>::read(value));
    }

    // Strict when present; absent or null gives nothing.
    template<class T> JsonResult<std::optional<T>> optional(const JsonKey &key) const
    {
        const QJsonValue value = valueOf(key);
        if (isAbsent(value))
            return std::optional<T>();
        auto result = withKey(key, Json<T>::read(value));
        if (!result)
            return std::unexpected(result.error());
        return std::optional<T>(std::move(*result));
    }

    // Strict when present; absent or null gives the fallback.
    template<class T> JsonResult<T> value(const JsonKey &key, T fallback) const
    {
        const QJsonValue stored = valueOf(key);
        if (isAbsent(stored))
            return fallback;
        return withKey(key, Json<T>::read(stored));
    }

    // Never fails: absent, null or unreadable gives the fallback.
    template<class T> T lenient(const JsonKey &key, T fallback) const
    {
        const QJsonValue value = valueOf(key);
        if (isAbsent(value))
            return fallback;
        auto result = Json<T>::read(value);
        return result ? std::move(*result) : std::move(fallback);
    }

    // Never fails: absent, null or unreadable gives nothing.
    template<class T> std::optional<T> lenientOptional(const JsonKey &key) const
    {
        const QJsonValue value = valueOf(key);
        if (isAbsent(value))
            return std::nullopt;
        auto result = Json<T>::read(value);
        return result ? std::optional<T>(std::move(*result)) : std::nullopt;
    }

    // Never fails: anything but an array gives the fallback; elements that do not read are
    // skipped. At most `maximumCount` elements are examined, skipped ones included; an empty
    // array, or a maximum below 1, gives an empty list rather than the fallback.
    template<class T>
    QList<T> lenientList(const JsonKey &key, QList<T> fallback = {},
                         std::optional<qint64> maximumCount = std::nullopt) const
    {
        const QJsonValue value = valueOf(key);
        if (!value.isArray())
            return fallback;
        const QJsonArray array = value.toArray();
        const qint64 limit =
            maximumCount ? std::max<qint64>(*maximumCount, 0) : std::numeric_limits<qint64>::max();
        const qsizetype examined = qsizetype(std::min<qint64>(limit, array.size()));
        QList<T> items;
        items.reserve(examined);
        for (qsizetype i = 0; i < examined; ++i) {
            if (auto item = Json<T>::read(array.at(i)))
                items.append(std::move(*item));
        }
        return items;
    }

    // The members not named in `known`, kept verbatim for records that must not lose data.
    QJsonObject membersExcept(std::initializer_list<QLatin1StringView> known) const;
    QJsonObject membersExcept(const JsonMemberNames &known) const;

private:
    static bool isAbsent(const QJsonValue &value) { return value.isUndefined() || value.isNull(); }
    // Undefined when absent.
    QJsonValue valueOf(const JsonKey &key) const;

    template<class T> static JsonResult<T> withKey(const JsonKey &key, JsonResult<T> result)
    {
        if (!result)
            return std::unexpected(result.error().under(key.toString()));
        return result;
    }

    QJsonObject m_object;
    const JsonMemberNames *m_names = nullptr;
    // By the place of their names; undefined where absent.
    QList<QJsonValue> m_named;
    // The members outside the names, as read.
    QJsonObject m_unnamed;
};

// Builds one object. A non-finite number never reaches a file: a value holding one is
// replaced by the key's read default, and the substitution is logged.
class JsonObjectWriter
{
public:
    JsonObjectWriter() = default;
    explicit JsonObjectWriter(QJsonObject start) : m_object(std::move(start)) {}

    template<class T> void write(const JsonKey &key, const T &value, const T &readDefault)
    {
        QJsonValue json = Json<T>::write(value);
        if (JsonDetail::holdsNonFinite(json)) {
            JsonDetail::logNonFiniteSubstitution(key);
            json = Json<T>::write(readDefault);
        }
        key.insertInto(m_object, json);
    }

    template<class T> void write(const JsonKey &key, const T &value) { write(key, value, T{}); }

    // An absent optional is omitted, never written as null.
    template<class T> void writeOptional(const JsonKey &key, const std::optional<T> &value)
    {
        if (value)
            write(key, *value);
    }

    // Writes the list, or nothing when it is empty.
    template<class T> void writeUnlessEmpty(const JsonKey &key, const QList<T> &items)
    {
        if (!items.isEmpty())
            write(key, items);
    }

    void writeRaw(const JsonKey &key, const QJsonValue &value) { key.insertInto(m_object, value); }
    // Members kept verbatim from a read; members written by name take precedence.
    void mergeMissing(const QJsonObject &verbatim);

    const QJsonObject &object() const { return m_object; }
    QJsonObject take() { return std::move(m_object); }

private:
    QJsonObject m_object;
};

// Whole documents.
JsonResult<QJsonValue> parseJsonDocument(const QByteArray &bytes);
QByteArray serializeJson(const QJsonValue &value, bool indented = false);
