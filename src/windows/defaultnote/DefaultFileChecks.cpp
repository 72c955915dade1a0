/*
 * Decides from the file on disk whether it can serve as a default image and whether it must be
 * turned away as a default file. The image check runs from cheap to costly: file size, then
 * whether a reader accepts the content, then the dimensions. The two checks share no state and do
 * not call each other.
 */
#include "windows/defaultnote/DefaultFileChecks.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeDatabase>
#include <QtCore/QStringList>
#include <QtGui/QImageReader>

namespace {

constexpr qint64 maximumBytes = 300'000'000;
constexpr int maximumSide = 32'768;
constexpr qint64 maximumPixels = 50'000'000;

bool isMediaType(const QMimeType &type)
{
    const QString name = type.name();
    return name.startsWith(QLatin1String("audio/")) || name.startsWith(QLatin1String("video/"));
}

} // namespace

bool DefaultFileChecks::isAcceptableImage(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() < 1 || info.size() > maximumBytes)
        return false;
    QImageReader reader(path);
    // The content picks the reader, so a renamed text file is no image.
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return false;
    // A reader that cannot tell the size returns -1 by -1, which fails the lower bounds below.
    const QSize size = reader.size();
    // The pixel limit is tighter than the side limits together: 10,000 by 5,000 just passes,
    // 10,000 by 5,001 does not.
    return size.width() >= 1 && size.height() >= 1 && size.width() <= maximumSide &&
           size.height() <= maximumSide && qint64(size.width()) * size.height() <= maximumPixels;
}

bool DefaultFileChecks::isRefusedAsDefaultFile(const QString &path)
{
    static const QStringList mediaExtensions = {
        QStringLiteral("mp4"), QStringLiteral("mov"), QStringLiteral("m4v"), QStringLiteral("mp3"),
        QStringLiteral("m4a"), QStringLiteral("wav"), QStringLiteral("aac")};
    if (mediaExtensions.contains(QFileInfo(path).suffix().toLower()))
        return true;
    const QMimeDatabase mimes;
    // Name and content are asked apart, and either answer is enough to refuse.
    return isMediaType(mimes.mimeTypeForFile(path, QMimeDatabase::MatchExtension)) ||
           isMediaType(mimes.mimeTypeForFile(path, QMimeDatabase::MatchContent));
}
