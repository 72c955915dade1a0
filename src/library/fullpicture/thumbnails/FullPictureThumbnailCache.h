#pragma once

#include "library/cardbody/MiniThumbnails.h"
#include "library/fullpicture/thumbnails/ThumbnailLru.h"
#include "library/fullpicture/thumbnails/ThumbnailPosterQueue.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <map>
#include <memory>

class MediaTool;

// The decoded pictures of card thumbnails, one cache for the whole program, in memory only: at
// most 80 pictures and 45 MiB of pixels, each at most 384 pixels each way. Images decode on the
// global thread pool and video frames through the media tool, one decode per key however many
// ask for it; every requester gets the same picture on the main thread. Files are read only
// from inside the attachment folder. The overview trims it to the cards around its current one
// and it is emptied when memory runs short and at quit. Main thread only.
class FullPictureThumbnailCache final : public QObject, public MiniThumbnails
{
    Q_OBJECT

public:
    static constexpr qsizetype countLimit = 80;
    static constexpr qint64 costLimit = 47'185'920;
    // A null image when there is no picture.
    using Done = std::function<void(const QImage &)>;

    explicit FullPictureThumbnailCache(std::unique_ptr<MediaTool> mediaTool,
                                       QObject *parent = nullptr);
    ~FullPictureThumbnailCache() override;

    // Made on first use, with ffmpeg for video frames.
    static FullPictureThumbnailCache &shared();

    // The attachment store's folder; until it is set no file is read.
    void setAttachmentFolder(const QString &folder);

    std::optional<QImage> cachedImage(const FullPictureThumbnailSource &source) override;
    // The cached picture, else the one decoded for it, handed to `done` on a later turn of the
    // main thread while `context` lives. A decode that `keepOnly` or `removeAll` stop hands a
    // null image to everyone waiting on it and caches nothing.
    void loadImage(const FullPictureThumbnailSource &source, QObject *context, Done done);
    void load(const FullPictureThumbnailSource &source, QObject *context, Done done) override
    {
        loadImage(source, context, std::move(done));
    }
    std::optional<QString> attachmentFile(const QUrl &url) override;
    // Drops every picture and stops every decode whose key is not in `keeping`; a dropped key
    // decodes again when next asked for.
    void keepOnly(const QSet<QString> &keeping);
    void removeAll();

    bool isDecoding(const QString &key) const { return m_inFlight.contains(key); }

private:
    struct Waiter
    {
        QPointer<QObject> context;
        Done done;
    };
    // One decode under way. The id tells a finishing decode whether the entry is still its own.
    struct InFlightDecode
    {
        QUuid id;
        QList<Waiter> waiters;
        // Video frames only: dropping it stops the frame's job.
        std::unique_ptr<ThumbnailPosterQueue::Ticket> poster;
    };

    void startDecode(const FullPictureThumbnailSource &source, const QUuid &id);
    void finishDecode(const QString &key, const QUuid &id, const QImage &image);
    void stopDecodes(const QList<QString> &keys);
    void hand(const QList<Waiter> &waiters, const QImage &image);

    std::unique_ptr<MediaTool> m_mediaTool;
    ThumbnailPosterQueue m_posters;
    ThumbnailLru m_pictures{countLimit, costLimit};
    // Destroyed before the queue its tickets withdraw from.
    std::map<QString, InFlightDecode> m_inFlight;
    QString m_attachmentFolder;
};
