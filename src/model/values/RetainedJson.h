#pragma once

#include "model/values/Json.h"
#include "model/values/ValueEquality.h"

#include <QtCore/QJsonObject>
#include <tuple>
#include <type_traits>

// The stored object of a record whose own rules arrive with a later part of the program.
// The record models a few members; every other member, and a modelled member whose value
// could not be read, stays exactly as read. A write starts from the object as read and
// replaces only the modelled members whose value changed, so a save never loses or rewrites
// what the program does not understand yet.
struct RetainedJson
{
    QJsonObject asRead;
    // The members outside the modelled set, and modelled ones that could not be read.
    QJsonObject unmodelled;

    // Records compare their modelled members themselves; what is left is the unmodelled rest.
    bool operator==(const RetainedJson &other) const { return unmodelled == other.unmodelled; }
};

namespace RetainedDetail {

template<class T, class Fallback> T fallbackValue(const Fallback &fallback)
{
    if constexpr (std::is_invocable_v<const Fallback &>)
        return fallback();
    else
        return T(fallback);
}

template<class T> std::optional<T> readMember(const QJsonObject &object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    auto result = Json<T>::read(value);
    return result ? std::optional<T>(std::move(*result)) : std::nullopt;
}

// The elements of an array member that read, at most `maximumCount`; none when the member is
// not an array.
template<class T>
std::optional<QList<T>> readLenientList(const QJsonObject &object, QLatin1StringView key,
                                        qsizetype maximumCount)
{
    const QJsonValue value = object.value(key);
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray array = value.toArray();
    QList<T> items;
    items.reserve(std::min(array.size(), maximumCount));
    for (qsizetype i = 0; i < array.size() && items.size() < maximumCount; ++i)
        if (auto item = Json<T>::read(array.at(i)))
            items.append(std::move(*item));
    return items;
}

// Keeps a read value as it stands.
struct AsRead
{
    template<class T> std::optional<T> operator()(T value) const { return value; }
};

// Puts a changed value in place; a value holding a non-finite number leaves the stored
// member as it was rather than reach the file.
template<class T> void replaceMember(QJsonObject &out, QLatin1StringView key, const T &value)
{
    const QJsonValue json = Json<T>::write(value);
    if (JsonDetail::holdsNonFinite(json)) {
        JsonDetail::logNonFiniteSubstitution(JsonKey(key));
        return;
    }
    out.insert(key, json);
}

} // namespace RetainedDetail

// A modelled member with the value it takes when missing or unreadable (a value, or a
// function that makes one, such as a fresh identifier or the current time), and the rule a
// read value passes: it returns the value within the member's limits, or none for the
// fallback.
template<class Record, class T, class Fallback, class Rule = RetainedDetail::AsRead>
struct RetainedMember
{
    QLatin1StringView key;
    T Record::*field;
    Fallback fallback;
    Rule rule = {};

    bool readInto(Record &record, const QJsonObject &object) const
    {
        auto value = RetainedDetail::readMember<T>(object, key);
        std::optional<T> ruled = value ? rule(std::move(*value)) : std::nullopt;
        record.*field = ruled ? std::move(*ruled) : RetainedDetail::fallbackValue<T>(fallback);
        return value.has_value();
    }
    void writeInto(const Record &record, const QJsonObject &asRead, QJsonObject &out,
                   bool complete) const
    {
        const T &value = record.*field;
        if (complete) {
            RetainedDetail::replaceMember(out, key, value);
            return;
        }
        const auto original = RetainedDetail::readMember<T>(asRead, key);
        // A made-up fallback (a fresh identifier, the time of reading) is new on every read,
        // so a member that was missing is written once it holds one.
        const bool unchanged =
            original ? sameValue(*original, value)
                     : !std::is_invocable_v<const Fallback &> &&
                           sameValue(RetainedDetail::fallbackValue<T>(fallback), value);
        if (!unchanged)
            RetainedDetail::replaceMember(out, key, value);
    }
    bool equal(const Record &a, const Record &b) const { return sameValue(a.*field, b.*field); }
};

template<class Record, class T, class Rule = RetainedDetail::AsRead> struct RetainedOptionalMember
{
    QLatin1StringView key;
    std::optional<T> Record::*field;
    Rule rule = {};

    bool readInto(Record &record, const QJsonObject &object) const
    {
        auto value = RetainedDetail::readMember<T>(object, key);
        record.*field = value ? rule(std::move(*value)) : std::nullopt;
        return value.has_value();
    }
    void writeInto(const Record &record, const QJsonObject &asRead, QJsonObject &out,
                   bool complete) const
    {
        const std::optional<T> &value = record.*field;
        if (!complete && sameValue(RetainedDetail::readMember<T>(asRead, key), value)) {
            // A null read is absent, and an absent optional is never written as null.
            if (!value && asRead.value(key).isNull())
                out.remove(key);
            return;
        }
        if (value)
            RetainedDetail::replaceMember(out, key, *value);
        else
            out.remove(key);
    }
    bool equal(const Record &a, const Record &b) const { return sameValue(a.*field, b.*field); }
};

// A modelled list read leniently, so one damaged element drops alone: anything but an array
// reads as an empty list and stays as read; elements that do not read are stepped over, and
// reading stops once `maximumCount` elements have been kept. The list is written when it differs
// from what the stored array reads as, so skipped elements survive until the list changes.
template<class Record, class T> struct RetainedLenientListMember
{
    QLatin1StringView key;
    QList<T> Record::*field;
    qsizetype maximumCount;

    std::optional<QList<T>> readList(const QJsonObject &object) const
    {
        return RetainedDetail::readLenientList<T>(object, key, maximumCount);
    }
    bool readInto(Record &record, const QJsonObject &object) const
    {
        auto items = readList(object);
        record.*field = items ? std::move(*items) : QList<T>();
        return items.has_value();
    }
    void writeInto(const Record &record, const QJsonObject &asRead, QJsonObject &out,
                   bool complete) const
    {
        const QList<T> &items = record.*field;
        const auto original = complete ? std::nullopt : readList(asRead);
        if (!original || !sameValue(*original, items))
            RetainedDetail::replaceMember(out, key, items);
    }
    bool equal(const Record &a, const Record &b) const { return sameValue(a.*field, b.*field); }
};

template<class Record, class T>
RetainedLenientListMember<Record, T>
retainedLenientList(const char *key, QList<T> Record::*field,
                    qsizetype maximumCount = std::numeric_limits<qsizetype>::max())
{
    return {QLatin1StringView(key), field, maximumCount};
}

// An optional list read leniently: absent when the member is missing or not an array, and
// removed again when the list becomes absent.
template<class Record, class T> struct RetainedOptionalLenientListMember
{
    QLatin1StringView key;
    std::optional<QList<T>> Record::*field;

    bool readInto(Record &record, const QJsonObject &object) const
    {
        record.*field =
            RetainedDetail::readLenientList<T>(object, key, std::numeric_limits<qsizetype>::max());
        return record.*field != std::nullopt;
    }
    void writeInto(const Record &record, const QJsonObject &asRead, QJsonObject &out,
                   bool complete) const
    {
        const std::optional<QList<T>> &items = record.*field;
        if (!complete && sameValue(RetainedDetail::readLenientList<T>(
                                       asRead, key, std::numeric_limits<qsizetype>::max()),
                                   items))
            return;
        if (items)
            RetainedDetail::replaceMember(out, key, *items);
        else
            out.remove(key);
    }
    bool equal(const Record &a, const Record &b) const { return sameValue(a.*field, b.*field); }
};

template<class Record, class T>
RetainedOptionalLenientListMember<Record, T>
retainedOptionalLenientList(const char *key, std::optional<QList<T>> Record::*field)
{
    return {QLatin1StringView(key), field};
}

template<class Record, class T, class Fallback>
RetainedMember<Record, T, Fallback> retainedMember(const char *key, T Record::*field,
                                                   Fallback fallback)
{
    return {QLatin1StringView(key), field, std::move(fallback)};
}

template<class Record, class T, class Fallback, class Rule>
RetainedMember<Record, T, Fallback, Rule> retainedMember(const char *key, T Record::*field,
                                                         Fallback fallback, Rule rule)
{
    return {QLatin1StringView(key), field, std::move(fallback), std::move(rule)};
}

template<class Record, class T>
RetainedOptionalMember<Record, T> retainedOptional(const char *key, std::optional<T> Record::*field)
{
    return {QLatin1StringView(key), field};
}

template<class Record, class T, class Rule>
RetainedOptionalMember<Record, T, Rule> retainedOptional(const char *key,
                                                         std::optional<T> Record::*field, Rule rule)
{
    return {QLatin1StringView(key), field, std::move(rule)};
}

// The JSON form and equality of one retained record type. Record holds its modelled fields
// and a RetainedJson named `retained`; equality compares the modelled fields in the order
// given, then the unmodelled rest.
template<class Record, class... Members> class RetainedForm
{
public:
    explicit RetainedForm(Members... members) : m_members(std::move(members)...) {}

    JsonResult<Record> read(const QJsonValue &value) const
    {
        if (!value.isObject())
            return jsonFailure(QStringLiteral("expected an object"));
        const QJsonObject object = value.toObject();
        Record record;
        QJsonObject unmodelled = object;
        std::apply(
            [&](const auto &...m) {
                ((m.readInto(record, object) ? void(unmodelled.remove(m.key)) : void()), ...);
            },
            m_members);
        record.retained = RetainedJson{object, std::move(unmodelled)};
        // A record whose members depend on each other settles them once all are read.
        if constexpr (requires { record.settleAfterReading(); })
            record.settleAfterReading();
        return record;
    }

    QJsonValue write(const Record &record) const
    {
        QJsonObject out = record.retained.asRead;
        // A record the program made, rather than read, writes every member its type always
        // writes, defaults included.
        bool complete = false;
        if constexpr (requires { Record::writesEveryMemberWhenMade; })
            complete = Record::writesEveryMemberWhenMade && record.retained.asRead.isEmpty();
        std::apply(
            [&](const auto &...m) {
                (m.writeInto(record, record.retained.asRead, out, complete), ...);
            },
            m_members);
        return out;
    }

    bool equal(const Record &a, const Record &b) const
    {
        const bool membersEqual =
            std::apply([&](const auto &...m) { return (m.equal(a, b) && ...); }, m_members);
        return membersEqual && a.retained == b.retained;
    }

private:
    std::tuple<Members...> m_members;
};

namespace RetainedDetail {

template<class Member> std::tuple<Member> asGroup(Member member)
{
    return std::tuple<Member>(std::move(member));
}
template<class... Members> std::tuple<Members...> asGroup(std::tuple<Members...> group)
{
    return group;
}

} // namespace RetainedDetail

// Takes members, and groups of members that several records share (a std::tuple of them), in
// the order given.
template<class Record, class... MembersOrGroups> auto retainedForm(MembersOrGroups... given)
{
    return std::apply(
        [](auto... members) {
            return RetainedForm<Record, decltype(members)...>(std::move(members)...);
        },
        std::tuple_cat(RetainedDetail::asGroup(std::move(given))...));
}

// Defines the equality operator and the JSON trait of a retained record from its modelled
// members, listed in declaration order:
//   MIRVO_DEFINE_RETAINED_RECORD(FloatingClicker,
//       retainedMember("id", &FloatingClicker::id, &Identifier::make), ...)
#define MIRVO_DEFINE_RETAINED_RECORD(Type, ...)                                                    \
    static const auto &retainedFormOf##Type()                                                      \
    {                                                                                              \
        static const auto form = retainedForm<Type>(__VA_ARGS__);                                  \
        return form;                                                                               \
    }                                                                                              \
    bool Type::operator==(const Type &other) const                                                 \
    {                                                                                              \
        return retainedFormOf##Type().equal(*this, other);                                         \
    }                                                                                              \
    JsonResult<Type> Json<Type>::read(const QJsonValue &value)                                     \
    {                                                                                              \
        return retainedFormOf##Type().read(value);                                                 \
    }                                                                                              \
    QJsonValue Json<Type>::write(const Type &value)                                                \
    {                                                                                              \
        return retainedFormOf##Type().write(value);                                                \
    }
