/*
 * Translates records to the server's JSON documents and back. Encoding wraps each value with the
 * name of its kind, because JSON alone could not tell an integer from a double or a date, nor
 * bytes from text. Decoding uses that kind to pick the type and checks that the value fits it.
 * Assets take another path: encode leaves them out, and decode makes them from the document's
 * attachment list.
 */
#include "sync/CloudRecordDocument.h"

#include <QtCore/QJsonValue>
#include <cmath>

namespace {

QJsonObject typed(const char *kind, QJsonValue value)
{
    return {{QStringLiteral("t"), QString::fromLatin1(kind)}, {QStringLiteral("v"), value}};
}

// Whole numbers beyond 2^53 lose digits as JSON numbers: those travel as decimal text.
QJsonValue integerValue(qint64 value)
{
    constexpr qint64 exact = qint64(1) << 53;
    // Both bounds are exclusive: 9007199254740991 goes as a number, 9007199254740992 as text.
    if (value > -exact && value < exact)
        return double(value);
    return QString::number(value);
}

// Takes both forms integerValue writes, a JSON number or decimal text. Text that is not wholly a
// number, such as "12x", or that overflows 64 bits gives nothing.
std::optional<qint64> integerOf(const QJsonValue &value)
{
    if (value.isString()) {
        bool isNumber = false;
        const qint64 parsed = value.toString().toLongLong(&isNumber);
        return isNumber ? std::optional(parsed) : std::nullopt;
    }
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || number != std::trunc(number) || std::abs(number) >= 9.0e15)
        return std::nullopt;
    return qint64(number);
}

// Each test needs both the kind and a fitting JSON type. A value that fails its own kind's test
// matches no later one and falls through to nothing, so {"t": "double", "v": "1.5"} is not read as
// text.
std::optional<CloudValue> valueOf(const QJsonObject &field)
{
    const QString kind = field.value(u"t").toString();
    const QJsonValue value = field.value(u"v");
    if (kind == u"string" && value.isString())
        return value.toString();
    if (kind == u"int64")
        if (const std::optional<qint64> integer = integerOf(value))
            return *integer;
    if (kind == u"double" && value.isDouble())
        return value.toDouble();
    if (kind == u"date" && value.isDouble())
        return Date(value.toDouble());
    if (kind == u"bytes" && value.isString()) {
        // Without the abort option, Qt skips invalid characters and would return altered bytes as
        // if they were good.
        auto bytes = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
        if (bytes)
            return *bytes;
    }
    return std::nullopt;
}

} // namespace

namespace CloudRecordDocument {

QJsonObject encode(const CloudRecord &record)
{
    QJsonObject fields;
    // An asset matches none of the branches, so its key does not appear under "fields".
    for (auto field = record.fields.begin(); field != record.fields.end(); ++field) {
        const CloudValue &value = *field;
        if (const auto *text = std::get_if<QString>(&value))
            fields.insert(field.key(), typed("string", *text));
        else if (const auto *integer = std::get_if<qint64>(&value))
            fields.insert(field.key(), typed("int64", integerValue(*integer)));
        else if (const auto *number = std::get_if<double>(&value))
            fields.insert(field.key(), typed("double", *number));
        else if (const auto *date = std::get_if<Date>(&value))
            fields.insert(field.key(), typed("date", date->secondsSinceReference()));
        else if (const auto *bytes = std::get_if<QByteArray>(&value))
            fields.insert(field.key(), typed("bytes", QString::fromLatin1(bytes->toBase64())));
    }
    QJsonObject document{{QStringLiteral("_id"), record.recordName},
                         {QStringLiteral("recordType"), record.recordType},
                         {QStringLiteral("fields"), fields}};
    // Without "_rev" the server takes the document as a new one; with it, the save holds only
    // against that revision.
    if (record.changeTag)
        document.insert(QStringLiteral("_rev"), *record.changeTag);
    return document;
}

std::optional<CloudRecord> decode(const QJsonObject &document)
{
    const QJsonValue name = document.value(u"_id");
    const QJsonValue type = document.value(u"recordType");
    if (!name.isString() || !type.isString())
        return std::nullopt;
    CloudRecord record;
    record.recordName = name.toString();
    record.recordType = type.toString();
    if (const QJsonValue tag = document.value(u"_rev"); tag.isString())
        record.changeTag = tag.toString();
    // A missing or mistyped "fields" becomes an empty object, which gives a record without fields
    // rather than a failure.
    const QJsonObject fields = document.value(u"fields").toObject();
    for (auto field = fields.begin(); field != fields.end(); ++field)
        if (std::optional<CloudValue> value = valueOf(field->toObject()))
            record.set(field.key(), std::move(*value));
    const QJsonObject attachments = document.value(u"_attachments").toObject();
    // Attachments come after the fields, so one that shares a field's key replaces that field.
    for (auto attachment = attachments.begin(); attachment != attachments.end(); ++attachment)
        record.set(attachment.key(), CloudAsset{QString(), attachment->toObject()});
    return record;
}

} // namespace CloudRecordDocument
