#pragma once

#include <QtCore/QString>
#include <QtGui/QImage>
#include <functional>
#include <optional>

struct FullPictureThumbnailSource;
class QObject;
class QUrl;

// The card thumbnails the minis show: those decoded already, at once, and the decoding of the
// others off the main thread. The program's is the Full Picture's shared thumbnail cache.
class MiniThumbnails
{
public:
    virtual ~MiniThumbnails() = default;

    // The picture held for that source, found by its key without decoding.
    virtual std::optional<QImage> cachedImage(const FullPictureThumbnailSource &source) = 0;
    // Decodes the source's picture and hands it to `done` on the main thread, a null image when
    // it cannot be decoded; nothing is handed once `context` is gone.
    virtual void load(const FullPictureThumbnailSource &source, QObject *context,
                      std::function<void(const QImage &)> done) = 0;
    // The canonical path of the file a thumbnail's URL names when it may be read: a regular
    // file inside the attachment store. A video plays only from such a file, since a synced
    // record may name any path. None by default.
    virtual std::optional<QString> attachmentFile(const QUrl &url)
    {
        Q_UNUSED(url)
        return std::nullopt;
    }
};
