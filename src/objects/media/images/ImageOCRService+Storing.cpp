#include "objects/media/images/ImageOCRService.h"

#include "model/note/record/NoteRecord.h"
#include "store/NoteStore.h"

void ImageOCRService::storeRecognizedImageText(NoteStore &store, const QUuid &noteID,
                                               const QUuid &imageID,
                                               const std::optional<QString> &text)
{
    if (!text)
        return;
    const QString trimmed = text->trimmed();
    // What an image shows is no edit of the note: no undo step, no new modification date.
    store.updateNote(noteID, false, [&](NoteRecord &record) {
        for (FloatingImage &image : record.floatingImages) {
            if (image.id == imageID && !image.recognizedText)
                image.recognizedText = trimmed;
        }
    });
}
