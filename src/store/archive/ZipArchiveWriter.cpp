/*
 * Writes zip archives through a module loaded at run time. open gets the module's entry function
 * and wraps the archive it creates; the add methods then pass entries on, choosing the compression
 * where the caller doesn't, and addTree builds a whole folder out of addFolder and addFile.
 * Entries are gathered first and commit comes last: a writer dropped without it leaves no archive.
 */
#include "store/archive/ZipArchiveWriter.h"

#include "platform/files/FileDescriptor.h"
#include "platform/modules/ModuleLibrary.h"
#include "store/archive/ZipArchive.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {

using OpenEntry = ZipArchive *(*)(const QString &destination, QString *error);

OpenEntry openEntry()
{
    // Looked up once and kept, also when null. QT_STRINGIFY expands the macro before quoting it,
    // so the name searched for is "mirvoOpenZipArchive2", and changing the macro changes the
    // lookup with it.
    static const auto entry = reinterpret_cast<OpenEntry>(
        ModuleLibrary::resolve(ModuleLibrary::candidates(QLatin1StringView("libmirvo_zip.so")),
                               QT_STRINGIFY(MIRVO_ZIP_ARCHIVE_ENTRY)));
    return entry;
}

} // namespace

std::expected<ZipArchiveWriter, QString> ZipArchiveWriter::open(const QString &destination)
{
    const OpenEntry openArchive = openEntry();
    if (!openArchive)
        return std::unexpected(QStringLiteral("Zip archives cannot be written: libmirvo_zip.so "
                                              "is missing"));
    QString error;
    // The caller owns the raw pointer the module returns; null means failure, with the reason in
    // `error`.
    std::unique_ptr<ZipArchive> archive(openArchive(destination, &error));
    if (!archive)
        return std::unexpected(error);
    return ZipArchiveWriter(std::move(archive));
}

ZipArchiveWriter::ZipArchiveWriter(std::unique_ptr<ZipArchive> archive)
    : m_archive(std::move(archive))
{}

ZipArchiveWriter::ZipArchiveWriter(ZipArchiveWriter &&other) noexcept = default;

ZipArchiveWriter::~ZipArchiveWriter() = default;

// The name is passed on as it is; the callers here end it with a slash.
std::expected<void, QString> ZipArchiveWriter::addFolder(const QString &entryName)
{
    return m_archive->addFolder(entryName);
}

std::expected<void, QString> ZipArchiveWriter::addFile(const QString &entryName,
                                                       const QString &filePath)
{
    // Only the path is handed over and the file is read at commit, so it has to stay in place
    // until then.
    return m_archive->addFile(entryName, filePath, ZipCompression::Deflated);
}

std::expected<void, QString> ZipArchiveWriter::addStoredFile(const QString &entryName,
                                                             FileDescriptor descriptor,
                                                             qint64 length)
{
    // release() gives the descriptor up before the call, because the archive owns it from then on
    // even when adding fails; keeping it here as well would close it twice.
    return m_archive->addOpenFile(entryName, descriptor.release(), length,
                                  ZipCompression::Stored);
}

std::expected<void, QString> ZipArchiveWriter::addBytes(const QString &entryName,
                                                        const QByteArray &bytes)
{
    return addBytes(entryName, bytes, ZipCompression::Deflated);
}

std::expected<void, QString> ZipArchiveWriter::addBytes(const QString &entryName,
                                                        const QByteArray &bytes,
                                                        ZipCompression compression)
{
    return m_archive->addBytes(entryName, bytes, compression);
}

// Adds a folder and what lies below it, each folder before its contents. With the prefix "Data"
// the entries become "Data/", "Data/a.txt", "Data/sub/", "Data/sub/b.txt". The prefix must be
// neither empty nor end in a slash, as one is appended. An empty folder still gets its own entry.
// After an error the entries already added remain, so the writer should be dropped, not committed.
std::expected<void, QString> ZipArchiveWriter::addTree(const QString &folder,
                                                       const QString &entryPrefix,
                                                       const QStringList &excludedChildren)
{
    if (auto added = addFolder(entryPrefix + u'/'); !added)
        return added;
    // Hidden brings in dot files, which would otherwise be left out without notice. Sorting by
    // name gives the entries a steady order.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        // Must come first: isDir and isFile look through a link at its target, so a link could
        // otherwise bring in files from outside or lead back to a parent folder without end.
        if (entry.isSymLink())
            continue;
        const QString entryName = entryPrefix + u'/' + entry.fileName();
        if (entry.isDir()) {
            // Only folders are excluded; a file of the same name is still added.
            if (excludedChildren.contains(entry.fileName()))
                continue;
            // The excluded names are not passed down, so a folder deeper in the tree with such a
            // name is kept.
            if (auto added = addTree(entry.filePath(), entryName); !added)
                return added;
        } else if (entry.isFile()) {
            if (auto added = addFile(entryName, entry.filePath()); !added)
                return added;
        }
    }
    return {};
}

std::expected<void, QString> ZipArchiveWriter::commit()
{
    // The files added by path or descriptor are read now, so one that has disappeared or become
    // shorter shows up here, not when it was added.
    return m_archive->commit();
}
