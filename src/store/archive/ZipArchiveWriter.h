#pragma once

#include <QtCore/QStringList>
#include <expected>
#include <memory>

class FileDescriptor;
class ZipArchive;
enum class ZipCompression : quint8;

// A zip64 archive being written with libzip (through the zip module, ZipArchive). Entries are
// queued and their files read only at commit, which writes beside the destination and renames over
// it when complete; an archive that is never committed is discarded and leaves the destination as
// it was. Errors are for the user.
class ZipArchiveWriter
{
public:
    static std::expected<ZipArchiveWriter, QString> open(const QString &destination);

    ZipArchiveWriter(ZipArchiveWriter &&other) noexcept;
    ZipArchiveWriter(const ZipArchiveWriter &) = delete;
    ZipArchiveWriter &operator=(const ZipArchiveWriter &) = delete;
    ZipArchiveWriter &operator=(ZipArchiveWriter &&) = delete;
    ~ZipArchiveWriter();

    std::expected<void, QString> addFolder(const QString &entryName);
    std::expected<void, QString> addFile(const QString &entryName, const QString &filePath);
    std::expected<void, QString> addBytes(const QString &entryName, const QByteArray &bytes);
    std::expected<void, QString> addBytes(const QString &entryName, const QByteArray &bytes,
                                          ZipCompression compression);
    // Takes `descriptor` over, also on failure; exactly `length` bytes from its start are read
    // at commit, stored as they are.
    std::expected<void, QString> addStoredFile(const QString &entryName, FileDescriptor descriptor,
                                               qint64 length);

    // Adds `folder` as "<entryPrefix>/" with every regular file and folder below it, hidden
    // ones too; symbolic links and special files are left out and never followed. Folders
    // named in `excludedChildren` directly inside `folder` are left out with their contents.
    std::expected<void, QString> addTree(const QString &folder, const QString &entryPrefix,
                                         const QStringList &excludedChildren = {});

    std::expected<void, QString> commit();

private:
    explicit ZipArchiveWriter(std::unique_ptr<ZipArchive> archive);

    std::unique_ptr<ZipArchive> m_archive;
};
