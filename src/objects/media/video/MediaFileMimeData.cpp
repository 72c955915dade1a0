/*
 * Offers a media file as mime data, reading its bytes from disk when a receiver asks for them. The
 * constructor settles one type from the file names; formats() adds it to the data set explicitly,
 * hasFormat() answers from that same list, and retrieveData() serves it. Whether the file exists
 * and is small enough is checked again on each call, so the offer follows the file as it is at
 * that moment.
 */
#include "objects/media/video/MediaFileMimeData.h"

#include "editor/clipboard/FileCopyWriter.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeDatabase>

namespace {

// The type whose bytes are offered; none when it would shadow the URL list or is unknown.
QString mediaFileType(const QString &filePath, const QString &fileName)
{
    const QMimeDatabase types;
    QMimeType type = types.mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    if (type.isDefault())
        type = types.mimeTypeForFile(filePath, QMimeDatabase::MatchExtension);
    if (type.isDefault() || type.name() == u"text/uri-list")
        return {};
    return type.name();
}

bool mediaFileIsOffered(const QString &filePath)
{
    const QFileInfo info(filePath);
    return info.isFile() && info.size() <= FileCopyWriter::largestFileDataBytes;
}

} // namespace

MediaFileMimeData::MediaFileMimeData(const QString &filePath, const QString &fileName)
    : m_filePath(filePath), m_fileType(mediaFileType(filePath, fileName))
{}

QStringList MediaFileMimeData::formats() const
{
    QStringList all = QMimeData::formats();
    if (!m_fileType.isEmpty() && !all.contains(m_fileType) && mediaFileIsOffered(m_filePath))
        all.append(m_fileType);
    return all;
}

bool MediaFileMimeData::hasFormat(const QString &mimeType) const
{
    return formats().contains(mimeType);
}

QVariant MediaFileMimeData::retrieveData(const QString &mimeType, QMetaType type) const
{
    // Data set explicitly under the same type wins over the file's bytes.
    if (m_fileType.isEmpty() || mimeType != m_fileType || QMimeData::formats().contains(mimeType))
        return QMimeData::retrieveData(mimeType, type);
    if (!mediaFileIsOffered(m_filePath))
        return {};
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Asking for one byte more than the limit reveals a file that grew after the size check; it
    // then yields nothing rather than a cut-off clip.
    const QByteArray bytes = file.read(FileCopyWriter::largestFileDataBytes + 1);
    if (bytes.size() > FileCopyWriter::largestFileDataBytes)
        return {};
    return bytes;
}
