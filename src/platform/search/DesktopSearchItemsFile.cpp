#include "platform/search/DesktopSearchItemsFile.h"

#include "platform/search/DesktopSearchItemsLine.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSaveFile>
#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace {

// A large note's item is written a slice at a time, so that a quit need not wait for it.
constexpr qsizetype writeSlice = 1024 * 1024;
constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A text of a large note is escaped a slice at a time, never parting a surrogate pair, so that
// a write being abandoned stops between slices; `abandoned` says when.
template<typename Abandoned>
bool appendEscaped(QByteArray &bytes, const QString &text, const Abandoned &abandoned)
{
    for (qsizetype at = 0; at < text.size();) {
        if (abandoned())
            return false;
        qsizetype end = std::min(at + writeSlice, text.size());
        if (end < text.size() && text.at(end - 1).isHighSurrogate())
            --end;
        // ["…"]: the escaped slice between the brackets and quotes.
        const QByteArray quoted =
            QJsonDocument(QJsonArray{text.mid(at, end - at)}).toJson(QJsonDocument::Compact);
        bytes.append(quoted.constData() + 2, quoted.size() - 4);
        at = end;
    }
    return true;
}

// {"KEY":[item,…]} and a line break; none when abandoned on the way.
template<typename Items, typename Abandoned>
std::optional<QByteArray> itemsLine(QLatin1StringView key, const Items &items,
                                    const Abandoned &abandoned)
{
    QByteArray bytes = "{\"" + QByteArray(key.data(), key.size()) + "\":[";
    bool first = true;
    for (const DesktopSearchItem &item : items) {
        const QJsonObject rest{{u"id"_qs, item.id},
                               {u"title"_qs, item.title},
                               {u"description"_qs, item.description},
                               {u"modifiedAt"_qs, item.modifiedAt}};
        QByteArray object = QJsonDocument(rest).toJson(QJsonDocument::Compact);
        object.chop(1); // the closing brace, after the text
        bytes += (first ? "" : ",") + object + ",\"text\":\"";
        if (!appendEscaped(bytes, item.text, abandoned))
            return std::nullopt;
        bytes += "\"}";
        first = false;
    }
    return bytes + "]}\n";
}

DesktopSearchItem itemFrom(const QJsonObject &object, const DesktopSearchItemsLine &line)
{
    return {object.value(u"id").toString(), object.value(u"title").toString(),
            object.value(u"description").toString(), line.text(object.value(u"text")),
            object.value(u"modifiedAt").toDouble()};
}

void insertItems(const DesktopSearchItemsLine &line, QStringView key,
                 DesktopSearchItemsFile::Table &table)
{
    for (const QJsonValue &value : line.change().value(key).toArray()) {
        const DesktopSearchItem item = itemFrom(value.toObject(), line);
        if (!item.id.isEmpty())
            table.insert(item.id, item);
    }
}

// The next line and its break. A long one is measured first and read into a buffer of its own
// size: a large note's line is then held once, and never beside the others.
QByteArray nextLine(QFile &file)
{
    constexpr qint64 block = 64 * 1024;
    QByteArray line = file.readLine(block);
    if (line.endsWith('\n') || file.atEnd())
        return line;
    const qint64 start = file.pos();
    qint64 rest = 0;
    char scanned[block];
    for (qint64 read; (read = file.read(scanned, block)) > 0; rest += read) {
        if (const void *end = std::memchr(scanned, '\n', size_t(read))) {
            rest += static_cast<const char *>(end) - scanned + 1;
            break;
        }
    }
    const qsizetype head = line.size();
    line.resize(head + rest);
    const qint64 read = file.seek(start) ? file.read(line.data() + head, rest) : 0;
    line.resize(head + std::max<qint64>(read, 0));
    return line;
}

QByteArray line(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace

DesktopSearchItemsFile::DesktopSearchItemsFile(QString path)
    : m_path(std::move(path))
{
}

DesktopSearchItemsFile::Reading DesktopSearchItemsFile::readFrom(const QString &path)
{
    Reading reading;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return reading;
    reading.opened = true;
    Table &table = reading.table;
    bool whole = true;
    bool broken = true; // the last line ends without a break; an empty file counts as one
    while (!file.atEnd()) {
        const QByteArray bytes = nextLine(file);
        if (bytes.isEmpty())
            break;
        broken = !bytes.endsWith('\n');
        const DesktopSearchItemsLine line(bytes);
        const QJsonObject &change = line.change();
        if (change.contains(u"items")) {
            table.clear();
            insertItems(line, u"items", table);
            reading.snapshotBytes = bytes.size();
        } else if (change.contains(u"upsert")) {
            insertItems(line, u"upsert", table);
        } else if (change.contains(u"remove")) {
            for (const QJsonValue &id : change.value(u"remove").toArray())
                table.remove(id.toString());
        } else {
            whole = false;
        }
        reading.fileBytes += bytes.size();
    }
    // Only a file of whole lines ending in a line break takes more lines.
    reading.whole = whole && !broken;
    return reading;
}

DesktopSearchItemsFile::Table DesktopSearchItemsFile::take(Reading reading)
{
    m_known = false;
    if (!reading.opened)
        return {};
    if (reading.snapshotBytes)
        m_snapshotBytes = *reading.snapshotBytes;
    m_known = reading.whole;
    m_fileBytes = reading.fileBytes;
    return std::move(reading.table);
}

bool DesktopSearchItemsFile::writeUpserts(const QList<DesktopSearchItem> &items,
                                          const Table &table)
{
    return append(
        [&] { return itemsLine(QLatin1StringView("upsert"), items, [this] { return abandoned(Abandon::Allowed); }); },
        table, Abandon::Allowed);
}

bool DesktopSearchItemsFile::writeRemovals(const QStringList &ids, const Table &table)
{
    return append(
        [&] { return std::optional(line(QJsonObject{{u"remove"_qs, QJsonArray::fromStringList(ids)}})); },
        table, Abandon::Never);
}

bool DesktopSearchItemsFile::abandoned(Abandon abandon) const
{
    return abandon == Abandon::Allowed && *m_abandoned;
}

bool DesktopSearchItemsFile::writeInSlices(QFileDevice &file, const QByteArray &bytes,
                                           Abandon abandon) const
{
    for (qsizetype at = 0; at < bytes.size(); at += writeSlice) {
        const qsizetype size = std::min(writeSlice, bytes.size() - at);
        if (abandoned(abandon) || file.write(bytes.constData() + at, size) != size)
            return false;
    }
    return true;
}

bool DesktopSearchItemsFile::append(const std::function<std::optional<QByteArray>()> &change,
                                    const Table &table, Abandon abandon)
{
    if (m_path.isEmpty())
        return true;
    if (abandoned(abandon))
        return false;
    if (!m_known)
        return snapshot(table, abandon);
    QFile file(m_path);
    // A file changed behind this object's back is written afresh.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.size() != m_fileBytes) {
        file.close();
        return snapshot(table, abandon);
    }
    const std::optional<QByteArray> bytes = change();
    if (!bytes)
        return false;
    if (!writeInSlices(file, *bytes, abandon) || !file.flush()) {
        // What was written of the line goes again, so that the file stays as it was known.
        m_known = file.resize(m_fileBytes);
        return false;
    }
    m_fileBytes += bytes->size();
    // The change is in; folding it into a fresh snapshot may wait for the next launch.
    if (m_fileBytes - m_snapshotBytes > std::max(m_snapshotBytes, minimumChangeBytes))
        return snapshot(table, Abandon::Allowed);
    return true;
}

bool DesktopSearchItemsFile::writeSnapshot(const Table &table)
{
    return snapshot(table, Abandon::Never);
}

bool DesktopSearchItemsFile::snapshot(const Table &table, Abandon abandon)
{
    if (m_path.isEmpty())
        return true;
    if (abandoned(abandon))
        return false;
    m_known = false;
    const std::optional<QByteArray> bytes =
        itemsLine(QLatin1StringView("items"), table, [this, abandon] { return abandoned(abandon); });
    if (!bytes)
        return false;
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    QSaveFile file(m_path);
    // The notes' words: for this user only.
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(ownerOnly);
    // An unfinished copy goes with `file`, leaving the file as it was.
    if (!writeInSlices(file, *bytes, abandon) || !file.commit())
        return false;
    m_known = true;
    m_fileBytes = m_snapshotBytes = bytes->size();
    return true;
}
