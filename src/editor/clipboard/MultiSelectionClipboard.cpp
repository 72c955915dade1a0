#include "editor/clipboard/MultiSelectionClipboard.h"

#include <QtCore/QMimeData>

namespace MultiSelectionClipboard {

std::unique_ptr<QMimeData> mimeData(const QList<FloatingCopyShare> &shares)
{
    QList<QUrl> files;
    QStringList lines;
    for (const FloatingCopyShare &share : shares) {
        if (share.file)
            files.append(*share.file);
        // An empty line still counts: it shows as an extra blank line.
        if (share.line)
            lines.append(*share.line);
    }
    if (files.isEmpty() && lines.isEmpty())
        return nullptr;
    auto data = std::make_unique<QMimeData>();
    if (!files.isEmpty())
        data->setUrls(files);
    if (!lines.isEmpty())
        data->setText(lines.join(QStringLiteral("\n\n")));
    return data;
}

} // namespace MultiSelectionClipboard
