#pragma once

#include <QtCore/QString>
#include <expected>

// One zip64 archive being written, inside the zip module (libmirvo_zip, over libzip), which
// ZipArchiveWriter loads with the first archive: libzip and the libraries it brings stay out of
// a program that writes none. Dropping an archive not committed discards it.
class ZipArchive
{
public:
    virtual ~ZipArchive() = default;
    virtual std::expected<void, QString> addFolder(const QString &entryName) = 0;
    // The file is read at commit, to its end.
    virtual std::expected<void, QString> addFile(const QString &entryName,
                                                 const QString &filePath) = 0;
    virtual std::expected<void, QString> addBytes(const QString &entryName,
                                                  const QByteArray &bytes) = 0;
    // After a failed commit the archive is still discarded when dropped.
    virtual std::expected<void, QString> commit() = 0;
};
