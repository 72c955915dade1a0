#pragma once

#include "model/values/Json.h"

#include <tuple>

// The members of a record that is read strictly, each with its key, as one table that gives
// both the reading and the writing, so the two cannot drift apart:
//     constexpr auto fields = std::tuple{JsonFields::required("id", &Record::id),
//                                        JsonFields::optional("name", &Record::name)};
// A record that keeps the members a newer version wrote passes where it keeps them. Records with
// rules of their own (clamping, lenient values) read and write by hand.
namespace JsonFields {

// Must be present and read.
template<class Record, class T> struct Required
{
    const char *key;
    T Record::*member;

    JsonResult<T> readFrom(const JsonObjectReader &reader) const { return reader.required<T>(key); }
    void writeTo(JsonObjectWriter &writer, const Record &record) const
    {
        writer.write(key, record.*member);
    }
};

// May be absent or null, and is then left out when written; must read when present.
template<class Record, class T> struct Optional
{
    const char *key;
    std::optional<T> Record::*member;

    JsonResult<std::optional<T>> readFrom(const JsonObjectReader &reader) const
    {
        return reader.optional<T>(key);
    }
    void writeTo(JsonObjectWriter &writer, const Record &record) const
    {
        writer.writeOptional(key, record.*member);
    }
};

template<class Record, class T>
constexpr Required<Record, T> required(const char *key, T Record::*member)
{
    return {key, member};
}

template<class Record, class T>
constexpr Optional<Record, T> optional(const char *key, std::optional<T> Record::*member)
{
    return {key, member};
}

namespace Detail {

template<class Record, class Field>
bool readInto(const JsonObjectReader &reader, Record &record, const Field &field,
              std::optional<JsonError> &error)
{
    auto value = field.readFrom(reader);
    if (!value) {
        error = std::move(value.error());
        return false;
    }
    record.*field.member = std::move(*value);
    return true;
}

template<class Record, class... Fields>
JsonResult<Record> readFields(const JsonObjectReader &reader, const std::tuple<Fields...> &fields)
{
    Record record{};
    std::optional<JsonError> error;
    std::apply([&](const auto &...field) { (readInto(reader, record, field, error) && ...); },
               fields);
    if (error)
        return std::unexpected(std::move(*error));
    return record;
}

template<class Record, class... Fields>
void writeFields(JsonObjectWriter &writer, const Record &record,
                 const std::tuple<Fields...> &fields)
{
    std::apply([&](const auto &...field) { (field.writeTo(writer, record), ...); }, fields);
}

} // namespace Detail

// The members in the table's order; the first that does not read fails the record.
template<class Record, class... Fields>
JsonResult<Record> read(const QJsonValue &value, const std::tuple<Fields...> &fields)
{
    auto reader = JsonObjectReader::from(value);
    if (!reader)
        return std::unexpected(reader.error());
    return Detail::readFields<Record>(*reader, fields);
}

// The same, and the members the table does not name are kept verbatim in `unknown`.
template<class Record, class... Fields>
JsonResult<Record> read(const QJsonValue &value, const std::tuple<Fields...> &fields,
                        QJsonObject Record::*unknown)
{
    auto reader = JsonObjectReader::from(value);
    if (!reader)
        return std::unexpected(reader.error());
    auto record = Detail::readFields<Record>(*reader, fields);
    if (record)
        (*record).*unknown = std::apply(
            [&](const auto &...field) {
                return reader->membersExcept({QLatin1StringView(field.key)...});
            },
            fields);
    return record;
}

template<class Record, class... Fields>
QJsonValue write(const Record &record, const std::tuple<Fields...> &fields)
{
    JsonObjectWriter writer;
    Detail::writeFields(writer, record, fields);
    return writer.take();
}

// The same, and the kept members follow where the table wrote none of the same name.
template<class Record, class... Fields>
QJsonValue write(const Record &record, const std::tuple<Fields...> &fields,
                 QJsonObject Record::*unknown)
{
    JsonObjectWriter writer;
    Detail::writeFields(writer, record, fields);
    writer.mergeMissing(record.*unknown);
    return writer.take();
}

} // namespace JsonFields
