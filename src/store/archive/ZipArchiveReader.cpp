/*
 * Opens zip archives through a module loaded at run time and finds their entries by exact name.
 * open gets the module's entry function, lets it open the archive, then goes through the entry
 * list once, refusing the archive or building a map from name to position. contains and
 * containsPrefix answer from that map alone; read turns a name into a position and leaves the
 * reading to the source.
 */
#include "store/archive/ZipArchiveReader.h"

#include "platform/modules/ModuleLibrary.h"
#include "store/archive/ZipArchiveSource.h"

#include <algorithm>

namespace {

using OpenSourceEntry = ZipArchiveSource *(*)(const QString &path, QString *error);

OpenSourceEntry openSourceEntry()
{
    // Looked up once, on first use, and a null result is kept as well: a module that was missing
    // is not searched for again while the program runs. The cast checks nothing, so the signature
    // must match the function in the module.
    static const auto entry = reinterpret_cast<OpenSourceEntry>(
        ModuleLibrary::resolve(ModuleLibrary::candidates(QLatin1StringView("libmirvo_zip.so")),
                               "mirvoOpenZipArchiveSource"));
    return entry;
}

} // namespace

std::expected<ZipArchiveReader, ZipArchiveReader::Error> ZipArchiveReader::open(const QString &path)
{
    const OpenSourceEntry openSource = openSourceEntry();
    if (!openSource)
        return std::unexpected(
            Error{Failure::NoModule, QStringLiteral("Zip archives cannot be read: libmirvo_zip.so "
                                                    "is missing")});
    QString message;
    // The module hands over a raw pointer that the caller owns, and null with a message on
    // failure.
    std::unique_ptr<ZipArchiveSource> source(openSource(path, &message));
    if (!source)
        return std::unexpected(Error{Failure::NotAnArchive, message});

    QHash<QString, qsizetype> indexes;
    const QList<ZipArchiveSource::EntryInfo> entries = source->entries();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ZipArchiveSource::EntryInfo &entry = entries.at(i);
        // The test for a repeated name has to come before the insert, which would replace the
        // earlier position and hide the duplicate.
        if (entry.isSymbolicLink || entry.isEncrypted || indexes.contains(entry.name))
            return std::unexpected(Error{
                Failure::UnsafeEntry,
                QStringLiteral("The archive holds a link, an encrypted or a repeated entry: %1")
                    .arg(entry.name)});
        indexes.insert(entry.name, i);
    }
    return ZipArchiveReader(std::move(source), std::move(indexes));
}

ZipArchiveReader::ZipArchiveReader(std::unique_ptr<ZipArchiveSource> source,
                                   QHash<QString, qsizetype> indexes)
    : m_source(std::move(source)), m_indexes(std::move(indexes))
{}

ZipArchiveReader::ZipArchiveReader(ZipArchiveReader &&other) noexcept = default;

ZipArchiveReader::~ZipArchiveReader() = default;

bool ZipArchiveReader::contains(const QString &entryName) const
{
    return m_indexes.contains(entryName);
}

bool ZipArchiveReader::containsPrefix(const QString &prefix) const
{
    // Looks through all names. "attachments/" matches both the folder's own entry and anything
    // inside it; an empty prefix matches as soon as there is one entry.
    return std::ranges::any_of(m_indexes.keys(),
                               [&](const QString &name) { return name.startsWith(prefix); });
}

std::expected<qint64, QString>
ZipArchiveReader::read(const QString &entryName, qint64 maxBytes,
                       const std::function<bool(const char *data, qint64 size)> &sink) const
{
    const auto index = m_indexes.constFind(entryName);
    if (index == m_indexes.cend())
        return std::unexpected(QStringLiteral("No entry %1 in the archive").arg(entryName));
    // The position is the one from entries(), so the source must number its entries the same way
    // in both calls.
    return m_source->read(*index, maxBytes, sink);
}
