/*
 * Converts values to and from JSON and holds the non-template parts of the object reader and
 * writer. A read that does not fit returns an error instead of a value, and callers add the key or
 * index to that error as it passes outwards. JsonMemberNames is a hash table that lets a reader
 * sort an object's members into places in one pass, so later lookups go by place. Dates take their
 * form from JsonDateStyle::current(), so text must be read under the same style it was written in.
 */
#include "model/values/Json.h"

#include "model/values/Date.h"
#include "model/values/Geometry.h"
#include "model/values/Identifier.h"
#include "model/values/JsonDateStyle.h"
#include "model/values/JsonTry.h"
#include "model/values/Logging.h"

#include <QtCore/QJsonDocument>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

QString JsonError::describe() const
{
    return path.isEmpty() ? message : path + QStringLiteral(": ") + message;
}

// Paths grow from the inside out. An error at "x" put under "[2]" becomes "[2].x", and that under
// "items" becomes "items[2].x": an index joins without a dot, a name with one.
JsonError JsonError::under(const QString &parent) const
{
    QString joined = parent;
    if (!path.isEmpty())
        joined += path.startsWith(u'[') ? path : QStringLiteral(".") + path;
    return {joined, message};
}

QJsonValue JsonKey::valueIn(const QJsonObject &object) const
{
    return m_isText ? object.value(m_text) : object.value(m_latin1);
}

void JsonKey::insertInto(QJsonObject &object, const QJsonValue &value) const
{
    if (m_isText)
        object.insert(m_text, value);
    else
        object.insert(m_latin1, value);
}

QString JsonKey::toString() const
{
    return m_isText ? m_text.toString() : QString(m_latin1);
}

namespace JsonDetail {

// Searches nested arrays and objects too, so one NaN deep inside a list makes
// JsonObjectWriter::write replace the whole list by its default, not just that element.
bool holdsNonFinite(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return !std::isfinite(value.toDouble());
    case QJsonValue::Array:
        for (const QJsonValue &element : value.toArray())
            if (holdsNonFinite(element))
                return true;
        return false;
    case QJsonValue::Object:
        for (const QJsonValue &member : value.toObject())
            if (holdsNonFinite(member))
                return true;
        return false;
    default:
        return false;
    }
}

void logNonFiniteSubstitution(const JsonKey &key)
{
    qCWarning(lcSaveLoad) << "non-finite number in" << key.toString()
                          << "written as the key's read default";
}

} // namespace JsonDetail

qsizetype JsonKey::indexIn(const JsonMemberNames &names) const
{
    return m_isText ? names.indexOf(m_text) : names.indexOf(m_latin1);
}

JsonObjectReader::JsonObjectReader(QJsonObject object, const JsonMemberNames &names)
    : m_object(std::move(object)), m_names(&names),
      m_named(names.size(), QJsonValue(QJsonValue::Undefined))
{
    // Absent members stay undefined; a member's value never is, inserting one removes it.
    QJsonValue *named = m_named.data();
    // Each member goes either to the place of its name or to m_unnamed, so membersExcept can later
    // hand out the unnamed ones without another pass.
    for (auto member = m_object.constBegin(); member != m_object.constEnd(); ++member) {
        const QString key = member.key();
        const qsizetype place = names.indexOf(QStringView(key));
        if (place >= 0)
            named[place] = member.value();
        else
            m_unnamed.insert(key, member.value());
    }
}

JsonResult<JsonObjectReader> JsonObjectReader::from(const QJsonValue &value)
{
    if (!value.isObject())
        return jsonFailure(QStringLiteral("expected an object"));
    return JsonObjectReader(value.toObject());
}

JsonResult<JsonObjectReader> JsonObjectReader::from(const QJsonValue &value,
                                                    const JsonMemberNames &names)
{
    if (!value.isObject())
        return jsonFailure(QStringLiteral("expected an object"));
    return JsonObjectReader(value.toObject(), names);
}

QJsonValue JsonObjectReader::valueOf(const JsonKey &key) const
{
    if (m_names) {
        const qsizetype place = key.indexIn(*m_names);
        if (place >= 0)
            return m_named.at(place);
    }
    // Reached without a name table or for a key outside it; the full object is still kept, so such
    // a key is found as well.
    return key.valueIn(m_object);
}

bool JsonObjectReader::has(const JsonKey &key) const
{
    return !isAbsent(valueOf(key));
}

// Built from the few unknown members: a copy with the known ones removed would first
// duplicate the whole object.
template<class IsKnown>
static QJsonObject membersNotKnown(const QJsonObject &object, const IsKnown &isKnown)
{
    QJsonObject rest;
    for (auto member = object.constBegin(); member != object.constEnd(); ++member) {
        const QString key = member.key();
        if (!isKnown(key))
            rest.insert(key, member.value());
    }
    return rest;
}

QJsonObject JsonObjectReader::membersExcept(std::initializer_list<QLatin1StringView> known) const
{
    return membersNotKnown(m_object, [known](const QString &key) {
        return std::find(known.begin(), known.end(), key) != known.end();
    });
}

QJsonObject JsonObjectReader::membersExcept(const JsonMemberNames &known) const
{
    // Compared by address: m_unnamed was sorted out with exactly this table. Another table with
    // equal names takes the slower path below and gives the same members.
    if (&known == m_names)
        return m_unnamed;
    return membersNotKnown(
        m_object, [&known](const QString &key) { return known.indexOf(QStringView(key)) >= 0; });
}

namespace {

// Both forms of a name hash alike: by code unit.
template<class Unit> size_t hashOfUnits(const Unit *units, qsizetype size)
{
    size_t hash = 2166136261u;
    for (qsizetype i = 0; i < size; ++i)
        hash = (hash ^ size_t(units[i])) * 16777619u;
    return hash;
}

size_t hashOf(QLatin1StringView name)
{
    // Read as unsigned bytes so that characters above 127 hash like their UTF-16 units: "é" is
    // 0xE9 in both forms. Signed chars would be extended to a different number, and the lookup
    // would miss.
    return hashOfUnits(reinterpret_cast<const uchar *>(name.data()), name.size());
}

size_t hashOf(QStringView name)
{
    return hashOfUnits(name.utf16(), name.size());
}

template<class Name>
qsizetype placeOf(const QList<QLatin1StringView> &names, const QList<int> &slots, Name name)
{
    // The mask stands in for a remainder and works only because the number of slots is a power of
    // two.
    const size_t mask = size_t(slots.size() - 1);
    for (size_t slot = hashOf(name) & mask;; slot = (slot + 1) & mask) {
        const int place = slots.at(qsizetype(slot));
        // A free slot holds -1, which ends the search and is also the "not found" answer. The loop
        // has no other end for an unknown name, so the table must never be full.
        if (place < 0 || names.at(place) == name)
            return place;
    }
}

} // namespace

JsonMemberNames::JsonMemberNames(std::initializer_list<QLatin1StringView> names) : m_names(names)
{
    // At most a quarter full, so a search ends after a probe or two.
    qsizetype size = 8;
    // Doubling from 8 keeps the size a power of two. Five names need at least 20 slots and get 32.
    while (size < 4 * m_names.size())
        size *= 2;
    // Must come before the loop below, whose indexOf calls already search this table and stop at a
    // free slot.
    m_slots.fill(-1, size);
    const size_t mask = size_t(size - 1);
    for (int place = 0; place < m_names.size(); ++place) {
        // A name given twice keeps its first place.
        if (indexOf(m_names.at(place)) >= 0)
            continue;
        // Starts and steps exactly as placeOf does; a different order here would hide names that
        // collided.
        size_t slot = hashOf(m_names.at(place)) & mask;
        while (m_slots.at(qsizetype(slot)) >= 0)
            slot = (slot + 1) & mask;
        m_slots[qsizetype(slot)] = place;
    }
}

qsizetype JsonMemberNames::indexOf(QLatin1StringView name) const
{
    return placeOf(m_names, m_slots, name);
}

qsizetype JsonMemberNames::indexOf(QStringView name) const
{
    return placeOf(m_names, m_slots, name);
}

void JsonObjectWriter::mergeMissing(const QJsonObject &verbatim)
{
    for (auto it = verbatim.begin(); it != verbatim.end(); ++it) {
        // Inserting would replace a value already written, hence the check. An optional that was
        // left out counts as missing, so if `verbatim` holds its name, the old value comes back.
        if (!m_object.contains(it.key()))
            m_object.insert(it.key(), it.value());
    }
}

// Primitives.

JsonResult<bool> Json<bool>::read(const QJsonValue &value)
{
    if (!value.isBool())
        return jsonFailure(QStringLiteral("expected a boolean"));
    return value.toBool();
}

QJsonValue Json<bool>::write(const bool &value)
{
    return value;
}

static JsonResult<qint64> readInteger(const QJsonValue &value, qint64 min, qint64 max)
{
    if (!value.isDouble())
        return jsonFailure(QStringLiteral("expected an integer"));
    // Two sentinels tell an integral value apart from one that toInteger() cannot represent.
    const qint64 a = value.toInteger(std::numeric_limits<qint64>::min());
    const qint64 b = value.toInteger(std::numeric_limits<qint64>::max());
    // For 1.5 each call returns its own default, so a and b differ; 3.0 gives 3 both times. With
    // one sentinel, a stored number equal to it would look like a failure.
    if (a != b)
        return jsonFailure(QStringLiteral("expected an integral number"));
    if (a < min || a > max)
        return jsonFailure(QStringLiteral("integer out of range"));
    return a;
}

JsonResult<int> Json<int>::read(const QJsonValue &value)
{
    MIRVO_TRY(integer,
              readInteger(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // The limits passed above make this narrowing lossless.
    return int(*integer);
}

QJsonValue Json<int>::write(const int &value)
{
    return value;
}

JsonResult<qint64> Json<qint64>::read(const QJsonValue &value)
{
    return readInteger(value, std::numeric_limits<qint64>::min(),
                       std::numeric_limits<qint64>::max());
}

QJsonValue Json<qint64>::write(const qint64 &value)
{
    return value;
}

JsonResult<double> Json<double>::read(const QJsonValue &value)
{
    if (!value.isDouble())
        return jsonFailure(QStringLiteral("expected a number"));
    return value.toDouble();
}

QJsonValue Json<double>::write(const double &value)
{
    return value;
}

JsonResult<QString> Json<QString>::read(const QJsonValue &value)
{
    if (!value.isString())
        return jsonFailure(QStringLiteral("expected a string"));
    return value.toString();
}

QJsonValue Json<QString>::write(const QString &value)
{
    return value;
}

JsonResult<QUuid> Json<QUuid>::read(const QJsonValue &value)
{
    if (!value.isString())
        return jsonFailure(QStringLiteral("expected an identifier"));
    const auto id = Identifier::parse(value.toString());
    if (!id)
        return jsonFailure(QStringLiteral("malformed identifier"));
    return *id;
}

QJsonValue Json<QUuid>::write(const QUuid &value)
{
    return Identifier::text(value);
}

namespace {

// Strict Base64 (standard alphabet, padding required, nothing else) decoded straight from the
// JSON string: the notes file carries megabytes of it, so this avoids a Latin-1 copy and is
// several times faster than QByteArray::fromBase64Encoding.
std::optional<QByteArray> decodeStrictBase64(QStringView text)
{
    static constexpr auto table = [] {
        std::array<qint8, 128> values{};
        // -1 marks each character outside the alphabet, "=" included, so padding anywhere but at
        // the end is refused by the same test as other stray characters.
        values.fill(-1);
        const char *alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            values[static_cast<unsigned char>(alphabet[i])] = qint8(i);
        return values;
    }();
    const qsizetype size = text.size();
    // Empty text passes this check, skips both decoding steps and gives empty bytes.
    if (size % 4 != 0)
        return std::nullopt;
    qsizetype padding = 0;
    // A non-empty text has at least four characters here, so looking two back from the end stays
    // inside it.
    if (size > 0 && text[size - 1] == u'=')
        padding = (text[size - 2] == u'=') ? 2 : 1;
    // The bytes start uninitialized, so the size must match what is written below: three for each
    // full group of four, then two or one for a padded group. "TWE=" gives 4 / 4 * 3 - 1 = 2.
    QByteArray decoded(size / 4 * 3 - padding, Qt::Uninitialized);
    char *out = decoded.data();
    const char16_t *in = text.utf16();
    const auto value = [&](qsizetype i) -> int {
        const char16_t c = in[i];
        // The bound keeps characters beyond ASCII from indexing past the table's 128 entries.
        return c < 128 ? table[c] : -1;
    };
    // The padded group is left to the branch after the loop: eight characters ending in "=" make
    // one full group.
    const qsizetype fullQuads = (size - (padding ? 4 : 0)) / 4;
    for (qsizetype quad = 0; quad < fullQuads; ++quad) {
        const qsizetype i = quad * 4;
        const int a = value(i), b = value(i + 1), c = value(i + 2), d = value(i + 3);
        // -1 has its sign bit set, and so has the result of or-ing it with anything, so one test
        // covers all four characters.
        if ((a | b | c | d) < 0)
            return std::nullopt;
        const quint32 bits = quint32(a) << 18 | quint32(b) << 12 | quint32(c) << 6 | quint32(d);
        *out++ = char(bits >> 16);
        *out++ = char(bits >> 8);
        *out++ = char(bits);
    }
    if (padding) {
        const qsizetype i = size - 4;
        const int a = value(i), b = value(i + 1);
        const int c = padding == 1 ? value(i + 2) : 0;
        if ((a | b | c) < 0)
            return std::nullopt;
        // In "TWE=" the values 19, 22 and 4 make 0x4D6100. The top two bytes, "Ma", are written
        // and the lowest is dropped.
        const quint32 bits = quint32(a) << 18 | quint32(b) << 12 | quint32(c) << 6;
        *out++ = char(bits >> 16);
        if (padding == 1)
            *out++ = char(bits >> 8);
    }
    return decoded;
}

} // namespace

JsonResult<QByteArray> Json<QByteArray>::read(const QJsonValue &value)
{
    if (!value.isString())
        return jsonFailure(QStringLiteral("expected Base64 text"));
    // The temporary string lives until the call returns, which is long enough because the result
    // owns its bytes.
    std::optional<QByteArray> decoded = decodeStrictBase64(value.toString());
    if (!decoded)
        return jsonFailure(QStringLiteral("malformed Base64"));
    return std::move(*decoded);
}

QJsonValue Json<QByteArray>::write(const QByteArray &value)
{
    return QString::fromLatin1(value.toBase64());
}

JsonResult<Date> Json<Date>::read(const QJsonValue &value)
{
    if (JsonDateStyle::current() == JsonDateStyle::Form::Iso8601WholeSeconds) {
        if (!value.isString())
            return jsonFailure(QStringLiteral("expected a date string"));
        const QString text = value.toString();
        // A fraction is refused before parsing, so "12:00:00.5" fails rather than depending on how
        // fromIso8601 treats it.
        const auto date = text.contains(u'.') ? std::nullopt : Date::fromIso8601(text);
        if (!date)
            return jsonFailure(QStringLiteral("expected an ISO 8601 date in whole seconds"));
        return *date;
    }
    MIRVO_TRY(seconds, Json<double>::read(value));
    // The plain number is the one write takes from secondsSinceReference(), not Unix seconds.
    return Date(*seconds);
}

QJsonValue Json<Date>::write(const Date &value)
{
    // Floor goes to the earlier second on both sides of the epoch: 1.9 becomes 1 and -0.5 becomes
    // -1.
    if (JsonDateStyle::current() == JsonDateStyle::Form::Iso8601WholeSeconds)
        return Date::fromUnixSeconds(std::floor(value.unixSeconds())).toIso8601();
    return value.secondsSinceReference();
}

static JsonResult<std::pair<double, double>> readPair(const QJsonValue &value)
{
    // toArray() gives an empty array for other types, so calling it before the type check does no
    // harm.
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.size() != 2 || !array.at(0).isDouble() || !array.at(1).isDouble())
        return jsonFailure(QStringLiteral("expected two numbers"));
    return std::pair(array.at(0).toDouble(), array.at(1).toDouble());
}

JsonResult<Point> Json<Point>::read(const QJsonValue &value)
{
    MIRVO_TRY(pair, readPair(value));
    return Point{pair->first, pair->second};
}

QJsonValue Json<Point>::write(const Point &value)
{
    return QJsonArray{value.x, value.y};
}

JsonResult<Size> Json<Size>::read(const QJsonValue &value)
{
    MIRVO_TRY(pair, readPair(value));
    return Size{pair->first, pair->second};
}

QJsonValue Json<Size>::write(const Size &value)
{
    return QJsonArray{value.width, value.height};
}

JsonResult<Rect> Json<Rect>::read(const QJsonValue &value)
{
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.size() != 2)
        return jsonFailure(QStringLiteral("expected [[x, y], [width, height]]"));
    auto origin = Json<Point>::read(array.at(0));
    auto size = Json<Size>::read(array.at(1));
    // A fault in either half is reported as the shape of the whole rectangle; the inner message is
    // dropped.
    if (!origin || !size)
        return jsonFailure(QStringLiteral("expected [[x, y], [width, height]]"));
    return Rect(*origin, *size);
}

QJsonValue Json<Rect>::write(const Rect &value)
{
    return QJsonArray{Json<Point>::write(value.origin), Json<Size>::write(value.size)};
}

JsonResult<QJsonObject> Json<QJsonObject>::read(const QJsonValue &value)
{
    if (!value.isObject())
        return jsonFailure(QStringLiteral("expected an object"));
    return value.toObject();
}

QJsonValue Json<QJsonObject>::write(const QJsonObject &value)
{
    return value;
}

JsonResult<QJsonArray> Json<QJsonArray>::read(const QJsonValue &value)
{
    if (!value.isArray())
        return jsonFailure(QStringLiteral("expected an array"));
    return value.toArray();
}

QJsonValue Json<QJsonArray>::write(const QJsonArray &value)
{
    return value;
}

// Never fails, so a QList of QJsonValue keeps null elements as they are. Under a key, null is
// treated as absent before this is called.
JsonResult<QJsonValue> Json<QJsonValue>::read(const QJsonValue &value)
{
    return value;
}

QJsonValue Json<QJsonValue>::write(const QJsonValue &value)
{
    return value;
}

JsonResult<QJsonValue> parseJsonDocument(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Checked first because a failed parse leaves a null document, which would otherwise come back
    // as an empty array.
    if (error.error != QJsonParseError::NoError)
        return jsonFailure(
            QStringLiteral("not JSON at offset %1: %2").arg(error.offset).arg(error.errorString()));
    if (document.isObject())
        return QJsonValue(document.object());
    return QJsonValue(document.array());
}

QByteArray serializeJson(const QJsonValue &value, bool indented)
{
    const auto format = indented ? QJsonDocument::Indented : QJsonDocument::Compact;
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(format);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(format);
    // Scalars at the top level: wrap and strip the brackets.
    QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // The compact form adds just one bracket at each end: 5 becomes "[5]" and then "5". `indented`
    // has no effect on a scalar.
    return wrapped.mid(1, wrapped.size() - 2);
}
