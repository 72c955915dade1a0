#pragma once

#include "editor/intake/UserAttachmentIntakeServices.h"

#include <QtCore/QPointer>
#include <functional>

class NoteStore;

// What imports into the Note Design sample reach: the store's attachment folder for the
// default images' files, and the limits of the default images (3 of them, 20,000,000 bytes in
// all), counted from what the sample's text view holds. The sample belongs to no note.
class DefaultNoteIntakeServices final : public UserAttachmentIntakeServices
{
public:
    DefaultNoteIntakeServices(NoteStore &store, MirvoTextView &view);

    std::optional<QUuid> noteID(const MirvoTextView &view) const override;
    MirvoTextView *editorShowingNote(const QUuid &noteID) const override;
    bool isSealedNote(const QUuid &noteID) const override;
    QString attachmentFolder() const override;
    bool addCaptionOnDrop() const override;
    void presentAlert(const AlertRequest &request) override;
    std::optional<QString> imageAdmissionRefusal(qint64 addedBytes) const override;

    // Shows the alerts; unset they go to the store's alert queue.
    std::function<void(const AlertRequest &request)> alertPresenter;

private:
    NoteStore &m_store;
    QPointer<MirvoTextView> m_view;
};
