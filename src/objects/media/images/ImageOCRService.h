#pragma once

#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class NoteStore;
class SerialQueue;
class TextRecognizer;

// Reads the text shown in floating images so that notes can be searched by it: off the main
// thread on one worker, one image at a time in request order, and never twice at once for one
// image. Callers store the answer in the image record (storeRecognizedImageText), and images that
// have one are not asked about again.
class ImageOCRService final : public QObject
{
    Q_OBJECT

public:
    // In the units of the natural size the caller gives: images whose longer edge is below this
    // are not read.
    static constexpr double minLongEdge = 120;
    // Larger images are scaled down to this many pixels on their longer edge before reading.
    static constexpr int maximumRecognitionEdge = 2000;

    using Completion = std::function<void(const std::optional<QString> &text)>;

    explicit ImageOCRService(std::unique_ptr<TextRecognizer> recognizer, QObject *parent = nullptr);
    // Stops the reading under way; the requests still waiting complete with none.
    ~ImageOCRService() override;
    ImageOCRService(const ImageOCRService &) = delete;
    ImageOCRService &operator=(const ImageOCRService &) = delete;

    // The program's service, over libtesseract; made on first use.
    static ImageOCRService &shared();

    // Main thread only. Reads the image file off the main thread; the completion runs on the
    // main thread with the lines read joined by "\n", "" when the image shows no text, or none
    // when it could not be read. An image below minLongEdge gets none at once, before this
    // returns. A request for an image that is being read already is ignored: its completion
    // never runs.
    void recognize(const QUuid &imageID, const QString &filePath, double naturalWidth,
                   double naturalHeight, Completion completion);
    bool isRecognizing(const QUuid &imageID) const { return m_inflight.contains(imageID); }

    // The reading itself: runs on the worker after the requests before it and waits for it.
    std::optional<QString> performRecognition(const QString &filePath);

    // The callers' record of the images they asked about during this run, so that each is read
    // at most once per run: true when `imageID` was not in it yet. The service never reads it.
    bool insertRetried(const QUuid &imageID);

    // Keeps a recognised text in the note's image while that image has none: trimmed of white
    // space and line breaks, with no undo step and as no content edit. An empty text is kept
    // too, so the image is not read again; none changes nothing.
    static void storeRecognizedImageText(NoteStore &store, const QUuid &noteID,
                                         const QUuid &imageID, const std::optional<QString> &text);

private:
    // Used on the worker only; outlives the queue, whose end runs the jobs still waiting.
    std::unique_ptr<TextRecognizer> m_recognizer;
    std::stop_source m_stop;
    std::unique_ptr<SerialQueue> m_queue;
    // Main thread only.
    QSet<QUuid> m_inflight;
    QSet<QUuid> m_retried;
};
