#pragma once

#include "editor/intake/UserAttachmentIntakeServices.h"

#include <QtCore/QPointer>

class NoteWindowManager;

// What imports into a note reach through the window manager: the note a text view's window
// shows, the editor that shows a note now, the store's attachment folder, this user's
// temporary roots, the video shrinker, the preference for captions and the alert queue. Once
// the manager is gone every answer is "none" and alerts go nowhere. Main thread.
class NoteWindowIntakeServices final : public UserAttachmentIntakeServices
{
public:
    explicit NoteWindowIntakeServices(NoteWindowManager &manager);

    std::optional<QUuid> noteID(const MirvoTextView &view) const override;
    MirvoTextView *editorShowingNote(const QUuid &noteID) const override;
    bool isSealedNote(const QUuid &noteID) const override;
    QString attachmentFolder() const override;
    bool isAttachmentReferencedElsewhere(const QUuid &attachmentID,
                                         const std::optional<QUuid> &noteID) const override;
    // One shrinker for every note, so large videos are shrunk one after the other; its outputs
    // go in the large temporary root.
    std::shared_ptr<VideoShrinker> videoShrinker() const override;
    bool addCaptionOnDrop() const override;
    ImageDoubleClickAction imageDoubleClickAction() const override;
    void presentAlert(const AlertRequest &request) override;
    void storeRecognizedImageText(const QUuid &noteID, const QUuid &imageID,
                                  const QString &text) override;

private:
    QPointer<NoteWindowManager> m_manager;
    std::shared_ptr<VideoShrinker> m_shrinker;
};
