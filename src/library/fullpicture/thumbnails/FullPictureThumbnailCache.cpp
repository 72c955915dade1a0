/*
 * Answers thumbnail requests from the pictures in memory, or starts a decode and lets later
 * requesters of the same key wait on it. `loadImage` registers an entry in `m_inFlight`,
 * `startDecode` runs the image or video work, and `finishDecode` removes the entry, stores a
 * picture that is not null and passes the result to `hand`. `stopDecodes` ends entries early with
 * a null image. Each decode carries a fresh id, so a result that arrives after its entry was
 * stopped is thrown away.
 */
#include "library/fullpicture/thumbnails/FullPictureThumbnailCache.h"

#include "library/fullpicture/thumbnails/ThumbnailDecoding.h"
#include "model/previews/FullPictureThumbnailSource.h"
#include "platform/media/FfmpegMediaTool.h"
#include "platform/time/Scheduler.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QCoreApplication>
#include <QtCore/QFuture>
#include <QtCore/QUrl>

// `m_mediaTool` is declared before `m_posters`, so it is already set when it is dereferenced for
// the queue; `mediaTool` must not be null.
FullPictureThumbnailCache::FullPictureThumbnailCache(std::unique_ptr<MediaTool> mediaTool,
                                                     QObject *parent)
    : QObject(parent), m_mediaTool(std::move(mediaTool)), m_posters(*m_mediaTool)
{
    // No frame job may outlive the event loop; image decodes still running are only dropped.
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this,
                &FullPictureThumbnailCache::removeAll);
}

// Defined here because the header only declares `MediaTool`, and its `unique_ptr` needs the
// complete type to delete it.
FullPictureThumbnailCache::~FullPictureThumbnailCache() = default;

FullPictureThumbnailCache &FullPictureThumbnailCache::shared()
{
    // The application object must exist by the first call, or the constructor has nothing to
    // connect to and quitting does not empty the cache.
    static FullPictureThumbnailCache cache(std::make_unique<FfmpegMediaTool>(Scheduler::main()));
    return cache;
}

void FullPictureThumbnailCache::setAttachmentFolder(const QString &folder)
{
    // Counts for decodes started from now on: one already on the pool keeps the folder it copied,
    // and cached pictures stay.
    m_attachmentFolder = folder;
}

std::optional<QString> FullPictureThumbnailCache::attachmentFile(const QUrl &url)
{
    return ThumbnailDecoding::attachmentFilePath(url, m_attachmentFolder);
}

std::optional<QImage>
FullPictureThumbnailCache::cachedImage(const FullPictureThumbnailSource &source)
{
    // A hit also makes the picture the most recently used, which delays its eviction.
    return m_pictures.find(source.key);
}

void FullPictureThumbnailCache::loadImage(const FullPictureThumbnailSource &source,
                                          QObject *context, Done done)
{
    Waiter waiter{context, std::move(done)};
    if (const std::optional<QImage> cached = m_pictures.find(source.key)) {
        // Even a hit is queued, so `done` never runs before `loadImage` has returned.
        hand({waiter}, *cached);
        return;
    }
    // A requester joining a decode under way leaves the cache to the one that started it.
    if (const auto running = m_inFlight.find(source.key); running != m_inFlight.end()) {
        running->second.waiters.append(std::move(waiter));
        return;
    }
    const QUuid id = QUuid::createUuid();
    // Registered before the decode starts: `startDecode` puts the video ticket into this entry,
    // and `finishDecode` ignores a result without a matching one.
    m_inFlight[source.key] = InFlightDecode{id, {std::move(waiter)}, nullptr};
    startDecode(source, id);
}

void FullPictureThumbnailCache::startDecode(const FullPictureThumbnailSource &source,
                                            const QUuid &id)
{
    using Source = FullPictureThumbnailSource;
    // The key is copied because `source` is the caller's and may be gone when the decode ends.
    const auto finish = [this, key = source.key, id](const QImage &image) {
        finishDecode(key, id, image);
    };
    // Never inside the request: its entry stays in flight until it has returned.
    const auto finishLater = [this, finish](const QImage &image) {
        QMetaObject::invokeMethod(
            this, [finish, image] { finish(image); }, Qt::QueuedConnection);
    };
    if (const auto *video = std::get_if<Source::VideoFrame>(&source.kind)) {
        // A video frame is never cropped.
        const std::optional<QString> path =
            ThumbnailDecoding::attachmentFilePath(video->url, m_attachmentFolder);
        if (!path) {
            // A refused path ends like a failed decode, so the entry is removed and its waiters
            // still get an answer.
            finishLater(QImage());
            return;
        }
        m_inFlight[source.key].poster =
            m_posters.request(*path, ThumbnailDecoding::pixelSize, finish);
        return;
    }
    // The pool thread works on its own copies of the source and folder and touches no member.
    QFuture<QImage> decoded = QtConcurrent::run([source, folder = m_attachmentFolder] {
        return ThumbnailDecoding::decodedImage(source, folder);
    });
    // Even a decode that has ended already before this line.
    decoded.then(this, finishLater);
}

void FullPictureThumbnailCache::finishDecode(const QString &key, const QUuid &id,
                                             const QImage &image)
{
    const auto entry = m_inFlight.find(key);
    // Stopped by `keepOnly` or `removeAll`, perhaps with a later decode of the key under way.
    if (entry == m_inFlight.end() || entry->second.id != id)
        return;
    // Moved out before the erase, so the waiters outlive the entry; a video's ticket lives until
    // this function returns.
    const InFlightDecode finished = std::move(entry->second);
    m_inFlight.erase(entry);
    // A failure is not cached, so the next request for the key decodes again.
    if (!image.isNull())
        m_pictures.insert(key, image, ThumbnailDecoding::imageCost(image));
    hand(finished.waiters, image);
}

void FullPictureThumbnailCache::keepOnly(const QSet<QString> &keeping)
{
    m_pictures.retainOnly(keeping);
    // Collected first, because `stopDecodes` erases from the map this loop walks.
    QList<QString> dropped;
    for (const auto &[key, decode] : m_inFlight) {
        if (!keeping.contains(key))
            dropped.append(key);
    }
    stopDecodes(dropped);
}

void FullPictureThumbnailCache::removeAll()
{
    QList<QString> keys;
    for (const auto &entry : m_inFlight)
        keys.append(entry.first);
    stopDecodes(keys);
    m_pictures.clear();
}

// An image decode already on the pool is not interrupted; its result later fails the id check in
// `finishDecode`.
void FullPictureThumbnailCache::stopDecodes(const QList<QString> &keys)
{
    for (const QString &key : keys) {
        const auto entry = m_inFlight.find(key);
        if (entry == m_inFlight.end())
            continue;
        // Dropping the entry withdraws its frame job.
        const QList<Waiter> waiters = std::move(entry->second.waiters);
        m_inFlight.erase(entry);
        hand(waiters, QImage());
    }
}

void FullPictureThumbnailCache::hand(const QList<Waiter> &waiters, const QImage &image)
{
    for (const Waiter &waiter : waiters) {
        // Skips a requester already destroyed. If one is destroyed after this point, Qt discards
        // the call queued for it.
        if (!waiter.context)
            continue;
        QMetaObject::invokeMethod(
            waiter.context, [done = waiter.done, image] { done(image); }, Qt::QueuedConnection);
    }
}
