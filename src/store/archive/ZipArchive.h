#pragma once

#include <QtCore/QString>
#include <expected>

// Deflated saves room; stored suits data that is compressed already and can be read back
// without inflating.
enum class ZipCompression : quint8 { Deflated, Stored };

// The module's entry point names the version of this interface: a module built against an
// older one (an earlier install) lacks it and is passed over, never called with the wrong layout.
#define MIRVO_ZIP_ARCHIVE_ENTRY mirvoOpenZipArchive2

// One zip64 archive being written, inside the zip module (libmirvo_zip, over libzip), which
// ZipArchiveWriter loads with the first archive: libzip and the libraries it brings stay out of
// a program that writes none. Dropping an archive not committed discards it.
class ZipArchive
{
public:
    virtual ~ZipArchive() = default;
    virtual std::expected<void, QString> addFolder(const QString &entryName) = 0;
    // The file is read at commit, to its end.
    virtual std::expected<void, QString> addFile(const QString &entryName, const QString &filePath,
                                                 ZipCompression compression) = 0;
    // The archive owns `descriptor` from here on, also on failure, and reads exactly `length`
    // bytes from its start at commit: a file that became shorter fails the commit.
    virtual std::expected<void, QString> addOpenFile(const QString &entryName, int descriptor,
                                                     qint64 length, ZipCompression compression) = 0;
    virtual std::expected<void, QString> addBytes(const QString &entryName, const QByteArray &bytes,
                                                  ZipCompression compression) = 0;
    // After a failed commit the archive is still discarded when dropped.
    virtual std::expected<void, QString> commit() = 0;
};
