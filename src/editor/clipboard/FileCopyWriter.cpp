/*
 * Fills a QMimeData for a copied file: the URL, for a named file also its name and bytes, and the
 * marker last. Both named paths stage a copy and meet in writeNamed(), but they part when staging
 * fails: write() falls back to the stored file's URL, while writeStagedCopy() returns before
 * touching the data. The bytes are an extra, so writeFileData() gives up silently and the URL
 * still stands.
 */
#include "editor/clipboard/FileCopyWriter.h"

#include "editor/clipboard/ClipboardFormats.h"
#include "platform/process/ClipboardFileStaging.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QMimeDatabase>
#include <QtGui/QImage>

namespace {

void writeNamed(QMimeData &data, const QUrl &url, const QString &filePath, const QString &fileName)
{
    data.setUrls({url});
    data.setData(QString(ClipboardFormats::fileAttachmentFilename), fileName.toUtf8());
    // The bytes are read from filePath even when the URL names the staged copy.
    FileCopyWriter::writeFileData(data, filePath, fileName);
}

void writeMarker(QMimeData &data)
{
    data.setData(QString(ClipboardFormats::fileAttachmentPayload),
                 QByteArray(ClipboardFormats::markerPayload.data()));
}

} // namespace

namespace FileCopyWriter {

void write(QMimeData &data, const QString &filePath, const std::optional<QString> &fileName,
           const PrivateTemporaryRoot &stagingRoot)
{
    const QUrl given = QUrl::fromLocalFile(filePath);
    if (fileName) {
        const auto staged = ClipboardFileStaging::stageFileCopy(stagingRoot, filePath, *fileName);
        writeNamed(data, staged.value_or(given), filePath, *fileName);
    } else {
        data.setUrls({given});
    }
    writeMarker(data);
}

bool writeStagedCopy(QMimeData &data, const QString &filePath, const QString &fileName,
                     const PrivateTemporaryRoot &stagingRoot)
{
    const auto staged = ClipboardFileStaging::stageFileCopy(stagingRoot, filePath, fileName);
    if (!staged)
        return false;
    writeNamed(data, *staged, filePath, fileName);
    writeMarker(data);
    return true;
}

void writeFileData(QMimeData &data, const QString &filePath, const QString &fileName)
{
    const QFileInfo info(filePath);
    if (!info.isFile() || info.size() > largestFileDataBytes)
        return;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Asking for one byte more than the limit exposes a file that grew after the size check: one
    // measured at exactly 16,777,216 bytes then reads as 16,777,217 and is dropped. A file that
    // shrank or was read short fails the same comparison.
    const QByteArray bytes = file.read(largestFileDataBytes + 1);
    if (bytes.size() != info.size())
        return;
    // The display name says what the file is; the stored file's name is only an id.
    const QMimeDatabase types;
    QMimeType type = types.mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    // A name without a known extension gives the default type, so the stored file's extension gets
    // a try. Contents are not examined; if this fails too, the bytes go out under the default
    // type.
    if (type.isDefault())
        type = types.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    // The URL list and the marker have formats of their own; never let the file's type
    // overwrite them.
    if (type.name() == u"text/uri-list")
        return;
    data.setData(type.name(), bytes);
    if (type.name().startsWith(u"image/")) {
        const QImage image = QImage::fromData(bytes);
        if (!image.isNull())
            data.setImageData(image);
    }
}

} // namespace FileCopyWriter
