/*
 * Answers the attachment import code for a text view that stands for no stored note. Lookups by
 * note find nothing and no note counts as sealed, while the attachment folder and the caption
 * preference are read from the store at call time. The image limit is worked out from the images
 * the view holds at that moment.
 */
#include "windows/defaultnote/DefaultNoteIntakeServices.h"

#include "editor/textview/MirvoTextView.h"
#include "model/objects/DefaultFloatingObjectSet.h"
#include "model/preferences/AppPreferences.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "platform/desktop/AlertRequest.h"
#include "store/NoteStore.h"

DefaultNoteIntakeServices::DefaultNoteIntakeServices(NoteStore &store, MirvoTextView &view)
    : m_store(store), m_view(&view)
{}

std::optional<QUuid> DefaultNoteIntakeServices::noteID(const MirvoTextView &) const
{
    return std::nullopt;
}

MirvoTextView *DefaultNoteIntakeServices::editorShowingNote(const QUuid &) const
{
    return nullptr;
}

bool DefaultNoteIntakeServices::isSealedNote(const QUuid &) const
{
    return false;
}

QString DefaultNoteIntakeServices::attachmentFolder() const
{
    // An empty path tells the caller that there is no folder to write to.
    return m_store.isDataFolderUnavailable() ? QString() : m_store.paths().attachments;
}

bool DefaultNoteIntakeServices::addCaptionOnDrop() const
{
    return m_store.preferences().addCaptionOnDrop;
}

void DefaultNoteIntakeServices::presentAlert(const AlertRequest &request)
{
    if (alertPresenter)
        alertPresenter(request);
    else
        Q_EMIT m_store.alertRequested(request);
}

std::optional<QString> DefaultNoteIntakeServices::imageAdmissionRefusal(qint64 addedBytes) const
{
    // The view is held weakly; once it is destroyed there are no images to count, so nothing is
    // refused.
    if (!m_view)
        return std::nullopt;
    const QList<FloatingImage> &images =
        FloatingRecords<FloatingImage>::of(m_view->floatingObjectHost());
    return defaultImagesAdditionMessage(images, addedBytes,
                                        [this](const QUuid &id, const QString &extension) {
                                            return attachmentFilePath(id, extension);
                                        });
}
