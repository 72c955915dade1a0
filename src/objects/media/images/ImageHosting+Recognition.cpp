#include "objects/media/images/ImageHosting.h"

#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/textview/reach/TextViewIntake.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/media/images/ImageOCRService.h"

void ImageHosting::requestRecognition(const QList<FloatingImage> &records)
{
    const auto &services = intakeServices(textView());
    if (!services)
        return;
    ImageOCRService &service = ImageOCRService::shared();
    for (const FloatingImage &image : records) {
        if (image.recognizedText)
            continue;
        const QString path = sidecarPath(image.id, image.fileExtension);
        if (path.isEmpty() || !service.insertRetried(image.id))
            continue;
        service.recognize(
            image.id, path, image.naturalWidth, image.naturalHeight,
            [weak = QPointer(this), id = image.id](const std::optional<QString> &text) {
                if (weak)
                    weak->storeRecognizedText(id, text);
            });
    }
}

void ImageHosting::storeRecognizedText(const QUuid &id, const std::optional<QString> &text)
{
    if (!text)
        return;
    const auto &services = intakeServices(textView());
    if (const auto noteID = services ? services->noteID(textView()) : std::nullopt)
        services->storeRecognizedImageText(*noteID, id, *text);
    // The store keeps it as no content edit, so the note does not come back to this view: the
    // records here take it too, or the next image edit would write the old list back.
    QList<FloatingImage> records = m_slot.records();
    bool took = false;
    for (FloatingImage &image : records) {
        if (image.id == id && !image.recognizedText) {
            image.recognizedText = text->trimmed();
            took = true;
        }
    }
    if (took)
        m_slot.storeRecordsQuietly(records);
}
