#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <expected>
#include <functional>

// One zip archive open for reading, inside the zip module (libmirvo_zip, over libzip), which
// ZipArchiveReader loads with the first archive it opens.
class ZipArchiveSource
{
public:
    struct EntryInfo
    {
        QString name;
        bool isSymbolicLink = false;
        bool isEncrypted = false;
    };

    virtual ~ZipArchiveSource() = default;
    // Every entry of the central directory, in its order.
    virtual QList<EntryInfo> entries() const = 0;
    // Hands the entry's bytes to `sink` in pieces until the data ends, `maxBytes` were handed
    // over, or `sink` answers false; the sizes the archive states are not trusted. Gives the
    // number of bytes handed over.
    virtual std::expected<qint64, QString>
    read(qsizetype index, qint64 maxBytes,
         const std::function<bool(const char *data, qint64 size)> &sink) = 0;
};
