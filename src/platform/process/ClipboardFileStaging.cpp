#include "platform/process/ClipboardFileStaging.h"

#include "platform/process/ClipboardTemporaryFiles.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <cerrno>

namespace {

constexpr qint64 clipboardStagingChunkBytes = 1 << 20;

TemporaryFilesError clipboardStagingIOError()
{
    return TemporaryFilesError{TemporaryFilesError::Kind::SystemError, EIO};
}

// A fresh staged file, open for writing, after pruning what is stale.
std::expected<std::pair<QUrl, std::unique_ptr<QFile>>, TemporaryFilesError>
clipboardStagingCreate(const PrivateTemporaryRoot &root, QStringView fileName)
{
    ClipboardFileStaging::pruneStaleEntries(root);
    auto url = ClipboardTemporaryFiles::makeClipboardTemporaryFileURL(root, fileName);
    if (!url)
        return std::unexpected(url.error());
    auto file = PrivateTemporaryRoot::createExclusiveFile(url->toLocalFile());
    if (!file)
        return std::unexpected(file.error());
    return std::pair{*url, std::move(*file)};
}

// A staged file that could not be finished is not left behind half written, nor its folder. The
// file is open on its descriptor and knows no name of its own: it goes by the path it was made at.
std::expected<QUrl, TemporaryFilesError> clipboardStagingAbandon(const QUrl &url, QFile &file)
{
    file.close();
    const QString path = url.toLocalFile();
    QFile::remove(path);
    QDir().rmdir(QFileInfo(path).path());
    return std::unexpected(clipboardStagingIOError());
}

} // namespace

namespace ClipboardFileStaging {

std::expected<QUrl, TemporaryFilesError>
stageFileCopy(const PrivateTemporaryRoot &root, const QString &sourcePath, QStringView fileName)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return std::unexpected(clipboardStagingIOError());
    auto staged = clipboardStagingCreate(root, fileName);
    if (!staged)
        return std::unexpected(staged.error());
    auto &[url, target] = *staged;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(clipboardStagingChunkBytes);
        if (chunk.isEmpty() || target->write(chunk) != chunk.size())
            return clipboardStagingAbandon(url, *target);
    }
    if (source.error() != QFileDevice::NoError || !target->flush())
        return clipboardStagingAbandon(url, *target);
    return url;
}

std::expected<QUrl, TemporaryFilesError> stageBytes(const PrivateTemporaryRoot &root,
                                                    QStringView fileName, const QByteArray &bytes)
{
    auto staged = clipboardStagingCreate(root, fileName);
    if (!staged)
        return std::unexpected(staged.error());
    auto &[url, target] = *staged;
    if (target->write(bytes) != bytes.size() || !target->flush())
        return clipboardStagingAbandon(url, *target);
    return url;
}

void pruneStaleEntries(const PrivateTemporaryRoot &root)
{
    const QString stagingPath = root.path() + u'/' + ClipboardTemporaryFiles::folderName;
    // Only a folder of our own is pruned: never one that leads elsewhere.
    if (!root.ensure() || !PrivateTemporaryRoot(stagingPath).ensure())
        return;
    const QDateTime cutoff = QDateTime::currentDateTimeUtc().addSecs(-keptSeconds);
    const QFileInfoList entries =
        QDir(stagingPath).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // An entry whose date cannot be read stays.
        const QDateTime modified = entry.lastModified();
        if (!modified.isValid() || modified.toUTC() >= cutoff)
            continue;
        // Symlinks are removed themselves, never followed.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

} // namespace ClipboardFileStaging
