#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class FolderAttachmentIntake;
class MirvoTextView;
class QMimeData;
class QString;
struct AttachmentPlacement;
struct FileAttachmentSource;
struct FloatingTextBoxClipboardBundle;
namespace FileIntakeRules {
struct AttachmentTally;
} // namespace FileIntakeRules
namespace FloatingImageClipboard {
struct PastedProperties;
} // namespace FloatingImageClipboard
namespace ImageShrinker {
struct ReadImage;
} // namespace ImageShrinker

// Intake of the files, folders, images and media dropped or pasted on one text view: what the
// note holds against its attachment budgets, the imports under way and their reservations, the
// large-PDF question and the caption focus of a new object. It imports only while the view has
// intake services. Owned by the view; the object steps live in objects/intake/ and
// objects/paste/.
class AttachmentIntake
{
public:
    explicit AttachmentIntake(MirvoTextView &view);
    // The view's own, for callers that hold the view but not its class.
    static AttachmentIntake &of(const MirvoTextView &view);
    AttachmentIntake(const AttachmentIntake &) = delete;
    AttachmentIntake &operator=(const AttachmentIntake &) = delete;

    // The local file URLs of `data` into the note, images left out unless asked for; folders
    // go as zip archives. True when the import was taken (it may finish later).
    bool insertDroppedFileURLs(const QMimeData &data, bool includeImages,
                               const std::optional<Point> &dropPoint);
    // One file of a drop or paste: measured, held to its limits and copied into the note's
    // storage as a floating file chip (video and audio go to the media intake). False when
    // it was refused or the user cancelled; a temporary source not handed on is deleted.
    bool stageFileAttachments(const FileAttachmentSource &source,
                              const AttachmentPlacement &placement);
    // What the note holds against its attachment budgets, reservations included.
    FileIntakeRules::AttachmentTally attachmentTally() const;
    // Asks whether a PDF too large to attach goes as a smaller rasterised copy and calls
    // `answer` with true for yes, without a nested event loop; tests answer in place of the
    // user. Unset, the question is shown on the note.
    std::function<void(const QString &name, qint64 size, std::function<void(bool)> answer)>
        askToShrinkPDF;
    // One video or audio file of the file intake, `size` bytes as measured.
    bool stageMediaAttachment(const FileAttachmentSource &source, qint64 size,
                              const AttachmentPlacement &placement);
    // The bytes of the note's attachments, with the reservations of media imports under way
    // when asked.
    qint64 noteAttachmentBytes(bool includeReservations) const;
    // An image carried by `data` (image object, image bytes or an image type) as a floating
    // image at the point; false when there is none.
    bool attachImageFromPasteboard(const QMimeData &data, const std::optional<Point> &point);
    // An image file as a floating image at the point; the file stays where it is.
    bool insertImageFile(const QString &path, const std::optional<Point> &point);
    // Files another program promises to write (the direct-save protocol); true whenever the
    // drag carries a promise. An image promised over a contact card's photo becomes that
    // card's photo when it arrives, if the card is still there.
    bool receivePromisedFileDrop(const QMimeData &data, const std::optional<Point> &dropPoint,
                                 const std::optional<QUuid> &avatarCardID = std::nullopt);
    // A copied text box with the objects on it, as a new box near the copied one; always true.
    bool pasteFloatingTextBoxBundle(const FloatingTextBoxClipboardBundle &bundle,
                                    const std::optional<QUuid> &footnoteID);
    // Bytes reserved by media imports under way, per attachment id.
    QHash<QUuid, qint64> pendingMediaAttachmentReservations;
    // The new object whose caption field takes the keyboard focus once its view exists.
    std::optional<QUuid> pendingCaptionFocusID;
    // File imports whose copy has not come back yet.
    int inFlightFileImportCount = 0;

private:
    // Made on the first import as a child of the view, not of this room: archives under way
    // die with the view, when it deletes its children after its members. Its callbacks reach
    // this room, and run only from the event loop while the intake lives.
    FolderAttachmentIntake *folderIntake();
    bool takeFileAttachment(const FileAttachmentSource &source,
                            const AttachmentPlacement &placement);
    // A read image into the note under `name` (for alerts); true when it was taken, which
    // includes a refusal the user was told of. A paste also brings the copied image's width,
    // outline and caption.
    bool insertImage(const ImageShrinker::ReadImage &image, const QString &name,
                     const std::optional<Point> &point,
                     const FloatingImageClipboard::PastedProperties *pasted = nullptr);

    MirvoTextView &m_view;
    QPointer<FolderAttachmentIntake> m_folderIntake;
};
