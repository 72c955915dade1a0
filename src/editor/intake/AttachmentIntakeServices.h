#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <memory>
#include <optional>

class MediaFileInspector;
class MirvoTextView;
class PrivateTemporaryRoot;
class VideoShrinker;
class PromisedFileReceiver;
struct AlertRequest;
enum class ImageDoubleClickAction;

// What imports into a note need of the program around its editor: which note an editor
// shows, the editor that shows a note now (an import may outlive the view that started it),
// the note's stored files, the private temporary folders, the preferences and the alerts.
// The window manager provides it; tests give their own over a temporary folder. Main thread.
class AttachmentIntakeServices
{
public:
    virtual ~AttachmentIntakeServices() = default;

    // The note `view` shows; none for an editor outside a note window.
    virtual std::optional<QUuid> noteID(const MirvoTextView &view) const = 0;
    // The editor that shows the note now; none when the note has no open editor.
    virtual MirvoTextView *editorShowingNote(const QUuid &noteID) const = 0;
    // A locked note whose content the user has not unlocked in this session.
    virtual bool isSealedNote(const QUuid &noteID) const = 0;

    // The stored file of an attachment ("<ID>.<extension>" in the attachment store); empty
    // when there is no attachment storage. By default named inside attachmentFolder().
    virtual QString attachmentFilePath(const QUuid &attachmentID,
                                       const QString &fileExtension) const;
    // The folder of the attachment store; empty when there is none.
    virtual QString attachmentFolder() const = 0;
    // Whether anything but the note `noteID` still names the stored file of an attachment (any
    // other note, a new note's default objects, Recently Deleted), or may name it unseen. None
    // by default: there is nothing else.
    virtual bool isAttachmentReferencedElsewhere(const QUuid &attachmentID,
                                                 const std::optional<QUuid> &noteID) const;
    // Small transient files (promised drops) live here: memory, not disk.
    virtual const PrivateTemporaryRoot &smallTemporaryRoot() const = 0;
    // Large temporaries (folder archives, PDF and shrink sources) live here, on disk.
    virtual const PrivateTemporaryRoot &largeTemporaryRoot() const = 0;

    // Inspects staged video and audio files; by default Debian's ffprobe.
    virtual std::shared_ptr<const MediaFileInspector> mediaFileInspector() const;
    // Shrinks large videos; none (the default) sends every video the direct road.
    virtual std::shared_ptr<VideoShrinker> videoShrinker() const;

    // The preference "add a caption to media dropped on a note".
    virtual bool addCaptionOnDrop() const = 0;
    // What a double click on an image does; the preference's default unless overridden.
    virtual ImageDoubleClickAction imageDoubleClickAction() const;

    virtual void presentAlert(const AlertRequest &request) = 0;
    // Why an image of `addedBytes` may not join the note, shown as the alert's message; none
    // (the default) admits it.
    virtual std::optional<QString> imageAdmissionRefusal(qint64 addedBytes) const;

    // Keeps the text read in a note's image, as no edit of the note; nothing by default.
    virtual void storeRecognizedImageText(const QUuid &noteID, const QUuid &imageID,
                                          const QString &text);

    // Receives files that a dragging program promises; none where drags cannot promise files.
    // The application's X11 receiver unless overridden.
    virtual PromisedFileReceiver *promisedFileReceiver() const;
};
