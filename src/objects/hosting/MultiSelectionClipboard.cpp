#include "objects/hosting/MultiSelectionClipboard.h"

#include "editor/clipboard/FileCopyWriter.h"
#include "platform/process/ClipboardFileStaging.h"

#include <QtCore/QMimeData>

namespace {

// A share's file as the clipboard carries it, and the file whose bytes stand for it.
struct MultiSelectionFile
{
    QUrl url;
    QString path;
    QString name;
};

std::optional<MultiSelectionFile> multiSelectionFile(const FloatingCopyShare &share,
                                                     const PrivateTemporaryRoot &stagingRoot)
{
    if (share.bytes) {
        // A file made for the copy exists only once written: without it the object drops out.
        const auto staged =
            ClipboardFileStaging::stageBytes(stagingRoot, share.fileName, *share.bytes);
        if (!staged)
            return std::nullopt;
        return MultiSelectionFile{*staged, staged->toLocalFile(), share.fileName};
    }
    if (!share.file)
        return std::nullopt;
    const QString path = share.file->toLocalFile();
    return MultiSelectionFile{ClipboardFileStaging::stageFileCopy(stagingRoot, path, share.fileName)
                                  .value_or(*share.file),
                              path, share.fileName};
}

} // namespace

namespace MultiSelectionClipboard {

std::unique_ptr<QMimeData> mimeData(const QList<FloatingCopyShare> &shares,
                                    const PrivateTemporaryRoot &stagingRoot)
{
    QList<MultiSelectionFile> files;
    QStringList lines;
    for (const FloatingCopyShare &share : shares) {
        if (auto file = multiSelectionFile(share, stagingRoot))
            files.append(std::move(*file));
        // An empty line still counts: it shows as an extra blank line.
        if (share.line)
            lines.append(*share.line);
    }
    if (files.isEmpty() && lines.isEmpty())
        return nullptr;
    auto data = std::make_unique<QMimeData>();
    if (!files.isEmpty()) {
        QList<QUrl> urls;
        for (const MultiSelectionFile &file : std::as_const(files))
            urls.append(file.url);
        data->setUrls(urls);
        FileCopyWriter::writeFileData(*data, files.first().path, files.first().name);
    }
    if (!lines.isEmpty())
        data->setText(lines.join(QStringLiteral("\n\n")));
    return data;
}

} // namespace MultiSelectionClipboard
