#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <expected>
#include <functional>
#include <memory>

class ZipArchiveSource;

// A zip archive read with libzip (through the zip module, ZipArchiveSource). Entries are named
// exactly as stored; one that appears twice, is a symbolic link or is encrypted makes the
// whole archive unusable, so nothing of it is read. Errors are for the user.
class ZipArchiveReader
{
public:
    enum class Failure : quint8 { NoModule, NotAnArchive, UnsafeEntry };
    struct Error
    {
        Failure failure;
        QString message;
    };

    static std::expected<ZipArchiveReader, Error> open(const QString &path);

    ZipArchiveReader(ZipArchiveReader &&other) noexcept;
    ZipArchiveReader(const ZipArchiveReader &) = delete;
    ZipArchiveReader &operator=(const ZipArchiveReader &) = delete;
    ZipArchiveReader &operator=(ZipArchiveReader &&) = delete;
    ~ZipArchiveReader();

    bool contains(const QString &entryName) const;
    // Whether any entry's name starts with `prefix`.
    bool containsPrefix(const QString &prefix) const;
    // Hands the entry's bytes to `sink` in pieces, at most `maxBytes` of them whatever the
    // archive says of its size; gives how many were handed over. A missing entry is an error.
    std::expected<qint64, QString>
    read(const QString &entryName, qint64 maxBytes,
         const std::function<bool(const char *data, qint64 size)> &sink) const;

private:
    ZipArchiveReader(std::unique_ptr<ZipArchiveSource> source, QHash<QString, qsizetype> indexes);

    std::unique_ptr<ZipArchiveSource> m_source;
    QHash<QString, qsizetype> m_indexes;
};
