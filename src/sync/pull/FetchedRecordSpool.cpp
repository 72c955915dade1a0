/*
 * Keeps fetched records in a temporary file instead of in memory. keep serializes a CloudRecord,
 * appends it and returns its Place, an offset and a length; read turns such a Place back into a
 * record, in whatever order the caller asks. writeValue and readValue must mirror each other byte
 * for byte. The file lives as long as the spool, so a Place is of no use after it.
 */
#include "sync/pull/FetchedRecordSpool.h"

#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QUuid>

namespace {

// Writer and reader both set this version, so the encoding does not depend on the Qt release in
// use.
constexpr QDataStream::Version streamVersion = QDataStream::Qt_6_4;

// The kinds of value, in the order of CloudValue's alternatives.
enum class Kind : quint8 { text, integer, number, date, bytes, asset };
// Catches an alternative added or removed before CloudAsset, which would shift the index that is
// written as the kind.
static_assert(std::is_same_v<std::variant_alternative_t<quint8(Kind::asset), CloudValue>, CloudAsset>);

void writeValue(QDataStream &out, const CloudValue &value)
{
    out << quint8(value.index());
    switch (Kind(value.index())) {
    case Kind::text:
        out << std::get<QString>(value);
        break;
    case Kind::integer:
        out << std::get<qint64>(value);
        break;
    case Kind::number:
        out << std::get<double>(value);
        break;
    case Kind::date:
        out << std::get<Date>(value).secondsSinceReference();
        break;
    case Kind::bytes:
        out << std::get<QByteArray>(value);
        break;
    case Kind::asset: {
        const CloudAsset &asset = std::get<CloudAsset>(value);
        out << asset.localFile << QJsonDocument(asset.stub).toJson(QJsonDocument::Compact);
        break;
    }
    }
}

// A short stream leaves an error in its status instead of failing here; read checks that status at
// the end.
template<class T> CloudValue readAs(QDataStream &in)
{
    T value{};
    in >> value;
    return value;
}

// Gives nullopt only for an unknown kind byte. Damaged stub JSON becomes an empty object.
std::optional<CloudValue> readValue(QDataStream &in)
{
    quint8 kind = 0;
    in >> kind;
    switch (Kind(kind)) {
    case Kind::text:
        return readAs<QString>(in);
    case Kind::integer:
        return readAs<qint64>(in);
    case Kind::number:
        return readAs<double>(in);
    case Kind::date: {
        double seconds = 0;
        in >> seconds;
        return Date(seconds);
    }
    case Kind::bytes:
        return readAs<QByteArray>(in);
    case Kind::asset: {
        CloudAsset asset;
        QByteArray stub;
        in >> asset.localFile >> stub;
        asset.stub = QJsonDocument::fromJson(stub).object();
        return asset;
    }
    }
    return std::nullopt;
}

} // namespace

std::unique_ptr<FetchedRecordSpool> FetchedRecordSpool::create(const QString &folder)
{
    const QString path =
        QDir(folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + u".records");
    auto file =
        PrivateTemporaryRoot::createExclusiveFile(path, PrivateTemporaryRoot::FileAccess::readWrite);
    if (!file)
        return nullptr;
    return std::unique_ptr<FetchedRecordSpool>(new FetchedRecordSpool(path, std::move(*file)));
}

FetchedRecordSpool::FetchedRecordSpool(QString path, std::unique_ptr<QFile> file)
    : m_path(std::move(path)), m_file(std::move(file))
{
}

FetchedRecordSpool::~FetchedRecordSpool()
{
    m_file->close();
    QFile::remove(m_path);
}

// With m_end at 120, a record of 80 bytes gets the place {120, 80} and m_end moves to 200. A
// failed write leaves m_end where it was, so the next record overwrites the partial bytes. The
// seek is needed because read moves the file position.
std::optional<FetchedRecordSpool::Place> FetchedRecordSpool::keep(const CloudRecord &record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(streamVersion);
    // The flag tells a missing change tag from an empty one, as both write an empty string.
    out << record.recordType << record.recordName << record.changeTag.has_value()
        << record.changeTag.value_or(QString()) << quint32(record.fields.size());
    for (auto field = record.fields.begin(); field != record.fields.end(); ++field) {
        out << field.key();
        writeValue(out, *field);
    }
    if (!m_file->seek(m_end) || m_file->write(bytes) != bytes.size())
        return std::nullopt;
    const Place place{m_end, bytes.size()};
    m_end += bytes.size();
    return place;
}

std::optional<CloudRecord> FetchedRecordSpool::read(Place place)
{
    if (place.offset < 0 || place.length <= 0 || place.offset + place.length > m_end ||
        !m_file->flush() || !m_file->seek(place.offset))
        return std::nullopt;
    const QByteArray bytes = m_file->read(place.length);
    if (bytes.size() != place.length)
        return std::nullopt;
    QDataStream in(bytes);
    in.setVersion(streamVersion);
    CloudRecord record;
    bool tagged = false;
    QString changeTag;
    quint32 count = 0;
    in >> record.recordType >> record.recordName >> tagged >> changeTag >> count;
    if (tagged)
        record.changeTag = changeTag;
    // The status check ends the loop when the data runs out, however large a damaged count is.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString key;
        in >> key;
        std::optional<CloudValue> value = readValue(in);
        if (!value)
            return std::nullopt;
        record.set(key, std::move(*value));
    }
    // Bytes left over mean the place did not cover exactly one record: a range over two neighbours
    // decodes the first and is then refused.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return record;
}
