/*
 * Merges what several copied objects offer into one QMimeData: the files as one URL list, the
 * lines as one text, both in the order of the shares. A share may give both, either or neither.
 */
#include "editor/clipboard/MultiSelectionClipboard.h"

#include "editor/clipboard/FileCopyWriter.h"
#include "platform/process/ClipboardFileStaging.h"

#include <QtCore/QMimeData>

namespace MultiSelectionClipboard {

std::unique_ptr<QMimeData> mimeData(const QList<FloatingCopyShare> &shares,
                                    const PrivateTemporaryRoot &stagingRoot)
{
    QList<const FloatingCopyShare *> files;
    QStringList lines;
    for (const FloatingCopyShare &share : shares) {
        if (share.file)
            files.append(&share);
        // An empty line still counts: it shows as an extra blank line.
        if (share.line)
            lines.append(*share.line);
    }
    if (files.isEmpty() && lines.isEmpty())
        return nullptr;
    auto data = std::make_unique<QMimeData>();
    if (!files.isEmpty()) {
        QList<QUrl> urls;
        for (const FloatingCopyShare *file : files) {
            // A failed staging affects that file alone, which then goes out under its own URL.
            urls.append(ClipboardFileStaging::stageFileCopy(stagingRoot, file->file->toLocalFile(),
                                                            file->fileName)
                            .value_or(*file->file));
        }
        data->setUrls(urls);
        // A QMimeData holds one value per type, so only the first file's bytes go along.
        FileCopyWriter::writeFileData(*data, files.first()->file->toLocalFile(),
                                      files.first()->fileName);
    }
    // Set after the file data, so the lines win if that file is plain text too. "A", "" and "B"
    // join with four line breaks between A and B.
    if (!lines.isEmpty())
        data->setText(lines.join(QStringLiteral("\n\n")));
    return data;
}

} // namespace MultiSelectionClipboard
