/*
 * Packs a folder into a zip file inside a temporary directory of its own. create() runs
 * archiveFolder on the given queue and brings the result back to the application's thread.
 * archiveFolder first compares the size of the raw files with rawLimit, then writeArchive builds
 * the zip and checks its real size. After a failed write the directory is removed; a finished
 * archive passes to the receiver, and removeTemporaryArchive can delete it.
 */
#include "store/attachments/FolderAttachmentArchive.h"

#include "platform/process/PrivateTemporaryRoot.h"
#include "store/archive/ZipArchiveWriter.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <limits>
#include <sys/stat.h>

namespace FolderAttachmentArchive {

namespace {

ArchiveError folderArchiveTooLarge(qint64 size)
{
    return {ArchiveError::Kind::TooLarge, size, {}};
}

ArchiveError folderArchiveFailure(QString message)
{
    return {ArchiveError::Kind::FileSystem, 0, std::move(message)};
}

Result writeArchive(const QString &folder, const QString &archivePath, qint64 maximumBytes)
{
    auto writer = ZipArchiveWriter::open(archivePath);
    if (!writer)
        return std::unexpected(folderArchiveFailure(writer.error()));
    // The folder's own name is the prefix, so all entries lie under one top folder.
    if (auto added = writer->addTree(folder, QFileInfo(folder).fileName()); !added)
        return std::unexpected(folderArchiveFailure(added.error()));
    if (auto written = writer->commit(); !written)
        return std::unexpected(folderArchiveFailure(written.error()));
    const QFileInfo written(archivePath);
    if (!written.isFile())
        return std::unexpected(folderArchiveFailure(QCoreApplication::translate(
            "FolderAttachmentArchive", "The archive was not written.")));
    // The packed size is known only after the commit. An oversized file is left for archiveFolder
    // to remove.
    if (written.size() > maximumBytes)
        return std::unexpected(folderArchiveTooLarge(written.size()));
    return archivePath;
}

} // namespace

std::optional<qint64> rawLimit(qint64 maximumBytes)
{
    // Checked by division, as multiplying first could overflow. A limit of 1000 gives 4000; with
    // no result archiveFolder skips the raw check and only the finished size counts.
    if (maximumBytes > std::numeric_limits<qint64>::max() / 4 ||
        maximumBytes < std::numeric_limits<qint64>::min() / 4)
        return std::nullopt;
    return maximumBytes * 4;
}

std::optional<qint64> fileTotalOverLimit(const QString &folder, qint64 limit)
{
    QDirIterator items(folder,
                       QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    qint64 total = 0;
    while (items.hasNext()) {
        struct stat info = {};
        // lstat does not follow links, so a link adds nothing, in line with addTree leaving links
        // out. Entries that cannot be examined are skipped.
        if (::lstat(QFile::encodeName(items.next()).constData(), &info) != 0 ||
            !S_ISREG(info.st_mode))
            continue;
        total += qint64(info.st_size);
        // Stops at the first file that goes over: with limit 100 and sizes 60, 50 and 40 it
        // returns 110, not 150. A total equal to the limit passes.
        if (total > limit)
            return total;
    }
    return std::nullopt;
}

Result archiveFolder(const QString &folderPath, const PrivateTemporaryRoot &root,
                     qint64 maximumBytes)
{
    // Cleaning drops a trailing slash; "/a/docs/" would otherwise have an empty fileName() and
    // leave the archive without a name.
    const QString folder = QDir::cleanPath(QFileInfo(folderPath).absoluteFilePath());
    if (!QFileInfo(folder).isDir())
        return std::unexpected(folderArchiveFailure(
            QCoreApplication::translate("FolderAttachmentArchive", "The folder is not there.")));
    if (const auto limit = rawLimit(maximumBytes))
        if (const auto total = fileTotalOverLimit(folder, *limit))
            return std::unexpected(folderArchiveTooLarge(*total));

    // Made after the checks, so a folder they refuse leaves nothing behind.
    const auto directory = root.createFolder(QLatin1String(directoryPrefix));
    if (!directory)
        return std::unexpected(folderArchiveFailure(directory.error().describe()));
    const QString archivePath = *directory + u'/' + QFileInfo(folder).fileName() + u".zip";
    Result result = writeArchive(folder, archivePath, maximumBytes);
    if (!result)
        QDir(*directory).removeRecursively();
    return result;
}

void create(const QString &folder, const PrivateTemporaryRoot &root, qint64 maximumBytes,
            const QueueSubmit &queue, QObject *context, std::function<void(Result)> done)
{
    // Tested only once the work is done, on the application's thread. With a null context `done`
    // is never called.
    QPointer<QObject> guard(context);
    queue([folder, root, maximumBytes, guard, done = std::move(done)]() mutable {
        Result result = archiveFolder(folder, root, maximumBytes);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [root, guard, done = std::move(done), result = std::move(result)]() mutable {
                if (guard) {
                    done(std::move(result));
                } else if (result) {
                    // Nobody is left to take the archive over, so it is deleted here.
                    removeTemporaryArchive(*result, root);
                }
            },
            Qt::QueuedConnection);
    });
}

bool removeTemporaryArchive(const QString &archivePath, const PrivateTemporaryRoot &root)
{
    // Canonical forms, so neither a link nor ".." can steer the removal out of the root.
    const QString directory = QFileInfo(QFileInfo(archivePath).absolutePath()).canonicalFilePath();
    const QString canonicalRoot = QFileInfo(root.path()).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so an archive whose directory is
    // already gone gives false.
    if (directory.isEmpty() || canonicalRoot.isEmpty())
        return false;
    const QFileInfo directoryInfo(directory);
    // Only a direct child of the root whose name starts with the prefix passes; it is then removed
    // with everything in it.
    if (!directoryInfo.fileName().startsWith(QLatin1String(directoryPrefix) + u'-') ||
        directoryInfo.absolutePath() != canonicalRoot)
        return false;
    return QDir(directory).removeRecursively();
}

} // namespace FolderAttachmentArchive
