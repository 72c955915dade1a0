/*
 * Runs text recognition on image files one at a time on a serial queue and hands each result back
 * on the main thread. recognize() notes the image's id, queues the job and, once the result has
 * been posted back, drops the id and runs the completion; performRecognition() puts the same work
 * on the same queue but blocks until it is done. Both go through recognizeImageFile(), where a
 * requested stop, a refused or unopenable file, a failed render and a failed recognition all end
 * as none. One stop source covers every job, so the destructor can end them together before the
 * members go.
 */
#include "objects/media/images/ImageOCRService.h"

#include "platform/vision/LoadedTextRecognizer.h"
#include "store/attachments/AttachmentIOQueue.h"
#include "store/attachments/ImageShrinker.h"
#include "store/files/SerialQueue.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <cmath>

namespace {

std::optional<QString> recognizeImageFile(TextRecognizer &recognizer, const QString &path,
                                          const std::stop_token &stop)
{
    // The file comes from the attachment store or sync: its header passes the size guards before
    // any pixel is decoded.
    if (stop.stop_requested() || !ImageShrinker::isAcceptableImageFile(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<QImage> bitmap = ImageShrinker::renderBitmap(
        QImage(), file.readAll(), ImageOCRService::maximumRecognitionEdge);
    if (!bitmap)
        return std::nullopt;
    const auto text = recognizer.recognizeText(*bitmap, stop);
    if (!text)
        return std::nullopt;
    return *text;
}

bool isLargeEnoughToRead(double naturalWidth, double naturalHeight)
{
    // The longer side alone decides: 120 × 10 passes, 119 × 119 does not. The finite checks are
    // needed because std::max(500, NaN) gives 500, which would let a half-broken size through.
    return std::isfinite(naturalWidth) && std::isfinite(naturalHeight) &&
           std::max(naturalWidth, naturalHeight) >= ImageOCRService::minLongEdge;
}

} // namespace

ImageOCRService::ImageOCRService(std::unique_ptr<TextRecognizer> recognizer, QObject *parent)
    : QObject(parent), m_recognizer(std::move(recognizer)),
      m_queue(std::make_unique<SerialQueue>(QStringLiteral("com.mirvo.ocr")))
{}

ImageOCRService::~ImageOCRService()
{
    // The queue, destroyed next, then finds every job stopped.
    m_stop.request_stop();
}

ImageOCRService &ImageOCRService::shared()
{
    static ImageOCRService service(std::make_unique<LoadedTextRecognizer>());
    return service;
}

void ImageOCRService::recognize(const QUuid &imageID, const QString &filePath, double naturalWidth,
                                double naturalHeight, Completion completion)
{
    if (m_inflight.contains(imageID))
        return;
    if (!isLargeEnoughToRead(naturalWidth, naturalHeight)) {
        if (completion)
            completion(std::nullopt);
        return;
    }
    // Entered before the job is queued, so the id also covers the time spent waiting and not just
    // the reading.
    m_inflight.insert(imageID);
    // The raw recognizer pointer stays valid because m_recognizer is declared before m_queue and
    // so is destroyed after it. The service is held weakly, since the posted result may arrive
    // when it is gone. Without mutable the captured completion would be const and std::move would
    // copy it.
    m_queue->async([recognizer = m_recognizer.get(), stop = m_stop.get_token(), filePath,
                    service = QPointer(this), imageID,
                    completion = std::move(completion)]() mutable {
        // The completion goes back whole: what it holds is never released on this thread.
        AttachmentIOQueue::postToMainThread(
            [service, imageID, completion = std::move(completion),
             text = recognizeImageFile(*recognizer, filePath, stop)] {
                // The id goes first, so a completion that asks for the same image again is not
                // turned away as a duplicate. The completion runs even when the service no longer
                // exists.
                if (service)
                    service->m_inflight.remove(imageID);
                if (completion)
                    completion(text);
            });
    });
}

std::optional<QString> ImageOCRService::performRecognition(const QString &filePath)
{
    std::optional<QString> text;
    // Capturing the local by reference works only because sync() returns after the job has run.
    m_queue->sync([&] { text = recognizeImageFile(*m_recognizer, filePath, m_stop.get_token()); });
    return text;
}

bool ImageOCRService::insertRetried(const QUuid &imageID)
{
    // QSet::insert returns an iterator and does not tell whether the value was new; a grown set
    // does.
    const qsizetype before = m_retried.size();
    m_retried.insert(imageID);
    return m_retried.size() != before;
}
