#pragma once

#include "GeneratedMedia.h"
#include "TestSupport.h"
#include "library/fullpicture/thumbnails/FullPictureThumbnailCache.h"
#include "model/previews/FullPictureThumbnailSource.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUuid>
#include <QtGui/QImage>
#include <gtest/gtest.h>

// Pictures and sources of the thumbnail tests, their files in a temporary attachment folder.
namespace ThumbnailTestSupport {

inline QImage solidPicture(QSize size, Qt::GlobalColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

inline FullPictureThumbnailSource bytesSource(const QString &key, const QByteArray &bytes,
                                              std::optional<Rect> crop = std::nullopt)
{
    return {key, FullPictureThumbnailSource::ImageData{bytes}, std::nullopt, crop};
}

// A temporary attachment folder and the files written into it.
struct AttachmentFolder
{
    AttachmentFolder() { EXPECT_TRUE(folder.isValid()); }

    QString path() const { return folder.path(); }
    QString write(const QString &name, const QByteArray &bytes) const
    {
        const QString file = folder.filePath(name);
        writeBytes(file, bytes);
        return file;
    }
    static FullPictureThumbnailSource fileSource(const QString &file)
    {
        return FullPictureThumbnailSource::fileImage(QUuid::createUuid(), file);
    }
    static FullPictureThumbnailSource videoSource(const QString &file)
    {
        return FullPictureThumbnailSource::fileVideo(QUuid::createUuid(), file);
    }

    QTemporaryDir folder;
};

// Asks for the source's picture and waits for the answer; a null image for none.
inline QImage awaitedImage(FullPictureThumbnailCache &cache,
                           const FullPictureThumbnailSource &source)
{
    std::optional<QImage> answer;
    QObject context;
    cache.loadImage(source, &context, [&answer](const QImage &image) { answer = image; });
    EXPECT_TRUE(processEventsUntil([&answer] { return answer.has_value(); }, 60'000));
    return answer.value_or(QImage());
}

} // namespace ThumbnailTestSupport
