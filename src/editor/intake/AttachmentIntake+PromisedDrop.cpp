/*
 * Takes a drop whose file the dragging program has yet to write. receivePromisedFileDrop makes a
 * temporary folder, gathers in PromisedDropState what will be needed later, and gives the receiver
 * a callback. When the outcome is known, finishPromisedFile looks up the editor to use and passes
 * the file on as a contact photo, image, folder or attachment, or falls back to the drag's other
 * formats. The in-flight count goes up once the receiver has accepted and down in the callback.
 * Clean-up is queued last, behind the jobs that still read the file.
 */
#include "editor/intake/AttachmentIntake.h"

#include "editor/intake/AttachmentAlerts.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/intake/AttachmentPlacement.h"
#include "editor/intake/ContactPhotos.h"
#include "editor/textview/MirvoTextView.h"
#include "model/objects/cards/ContactAvatarImage.h"
#include "platform/desktop/PromisedFileReceiver.h"
#include "platform/process/PrivateTemporaryRoot.h"
#include "store/attachments/AttachmentIOQueue.h"
#include "store/attachments/FileAttachmentSource.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QMimeDatabase>
#include <QtCore/QUrl>

namespace {

constexpr auto promisedDropFolderPrefix = "mirvo-promised-drop";
constexpr auto directSaveFormat = "XdndDirectSave0";

// What a promised drop needs once its file arrives, possibly in a newer editor of the note.
struct PromisedDropState
{
    // Becomes null if the view is deleted before the file arrives, so it is tested before each
    // use.
    QPointer<MirvoTextView> view;
    std::shared_ptr<AttachmentIntakeServices> services;
    std::optional<QUuid> noteID;
    bool imagesOnly = false;
    std::optional<Point> dropPoint;
    // The contact card whose photo the drop landed on.
    std::optional<QUuid> avatarCardID;
    // Made for this one drop and removed at the end of finishPromisedFile.
    QString folder;
    // The drag's other formats, read while the drag lasted, for a source that declines.
    std::shared_ptr<QMimeData> otherFormats;
};

// Copies the bytes, so the result does not depend on the drag's own object. The direct-save format
// is left out because it stands for the promise, and this copy is used only when the promise was
// declined.
std::shared_ptr<QMimeData> promisedDropOtherFormats(const QMimeData &data)
{
    auto copy = std::make_shared<QMimeData>();
    for (const QString &format : data.formats())
        if (format != QLatin1String(directSaveFormat))
            copy->setData(format, data.data(format));
    return copy;
}

bool promisedDropIsImage(const QString &path)
{
    const QFileInfo info(path);
    // The isFile test comes first, so a folder named "photo.png" is not taken for an image.
    return info.isFile() &&
           QMimeDatabase().mimeTypeForFile(info).name().startsWith(QLatin1String("image/"));
}

// The path may have no file name, for instance when it is empty; alerts then use the receiver's
// fallback name.
QString promisedDropDisplayName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? PromisedFileReceiver::fallbackFileName() : name;
}

// The received file and its folder go on the attachment queue, after any copy or archive job
// the intake has just submitted for them.
void removePromisedDropFolder(const QString &folder)
{
    AttachmentIOQueue::shared().enqueue([folder] { QDir(folder).removeRecursively(); });
}

// A file the intake owns goes when its import ends (a PDF may wait for the user's answer),
// so only the folder is removed, once it is empty.
void removeEmptiedPromisedDropFolder(const QString &folder)
{
    // rmdir refuses a folder that still holds something, so a file the intake has not finished
    // with is not deleted under it.
    AttachmentIOQueue::shared().enqueue([folder] { QDir().rmdir(folder); });
}

// Whether the folder was left to the intake to empty.
bool insertReceivedFile(MirvoTextView &target, const PromisedDropState &drop, const QString &path)
{
    // The contact photo is tried first. When the file is no image or changeContactPhoto returns
    // false, the file goes on to the ordinary routes below. The lambda holds `path` by reference,
    // so it may be called only during this call.
    if (drop.avatarCardID && promisedDropIsImage(path) &&
        target.contactPhotos().changeContactPhoto(
            *drop.avatarCardID, [&path] { return ContactAvatarImage::readFile(path); }))
        return false;
    AttachmentIntake &intake = target.attachmentIntake();
    // insertImageFile leaves the file where it is, so false is returned either way and the file
    // goes with its folder.
    if (promisedDropIsImage(path)) {
        if (!intake.insertImageFile(path, drop.dropPoint))
            AttachmentAlerts::showAttachmentReadFailed(*drop.services,
                                                       promisedDropDisplayName(path));
        return false;
    }
    if (QFileInfo(path).isDir()) {
        // Folders go as archives through the same intake.
        QMimeData fileURL;
        fileURL.setUrls({QUrl::fromLocalFile(path)});
        intake.insertDroppedFileURLs(fileURL, true, drop.dropPoint);
        return false;
    }
    AttachmentPlacement placement;
    placement.dropPoint = drop.dropPoint;
    // RemoveAfterStaging hands the file itself to the intake, which deletes it even when it
    // refuses it. Hence true without a look at the result: a recursive removal could take the file
    // while a PDF question is still open.
    intake.stageFileAttachments({path, FileAttachmentSourceDisposition::RemoveAfterStaging},
                                placement);
    return true;
}

void insertDeclinedPromise(MirvoTextView &target, const PromisedDropState &drop)
{
    const QMimeData &other = *drop.otherFormats;
    AttachmentIntake &intake = target.attachmentIntake();
    // The second attempt runs only if the first found no image, so a drag that offers both image
    // bytes and file URLs is not inserted twice.
    if (intake.attachImageFromPasteboard(other, drop.dropPoint) ||
        intake.insertDroppedFileURLs(other, false, drop.dropPoint))
        return;
    AttachmentAlerts::showAttachmentReadFailed(*drop.services,
                                               PromisedFileReceiver::fallbackFileName());
}

void finishPromisedFile(const PromisedDropState &drop, const PromisedFileResult &result)
{
    // A drop with a note ID goes to whichever editor shows that note now, even if it is not the
    // one dropped on. Without an ID only the original view will do, and it may be gone.
    MirvoTextView *target =
        drop.noteID ? drop.services->editorShowingNote(*drop.noteID) : drop.view.data();
    bool intakeOwnsFile = false;
    switch (result.outcome) {
    case PromisedFileOutcome::Saved:
        // A file that is not an image, dropped where only images are accepted, matches neither
        // branch: it is removed with its folder, without an alert.
        if (!target)
            AttachmentAlerts::reportDetachedImportFailure(*drop.services, drop.noteID,
                                                          promisedDropDisplayName(result.path));
        else if (!drop.imagesOnly || promisedDropIsImage(result.path))
            intakeOwnsFile = insertReceivedFile(*target, drop, result.path);
        break;
    // Here and for a declined promise, nothing is shown once no editor is left for the drop.
    case PromisedFileOutcome::Failed:
        if (target)
            AttachmentAlerts::showAttachmentReadFailed(*drop.services,
                                                       promisedDropDisplayName(result.path));
        break;
    case PromisedFileOutcome::Declined:
        if (target)
            insertDeclinedPromise(*target, drop);
        break;
    }
    // The count was raised on the view that took the drop, so it is lowered there and not on
    // `target`, which may be a newer editor. A deleted view has taken its count with it.
    if (drop.view)
        --drop.view->attachmentIntake().inFlightFileImportCount;
    if (intakeOwnsFile)
        removeEmptiedPromisedDropFolder(drop.folder);
    else
        removePromisedDropFolder(drop.folder);
}

} // namespace

// False leaves the drop to the caller: there are no services, no receiver or no promise, or the
// receiver did not accept the request.
bool AttachmentIntake::receivePromisedFileDrop(const QMimeData &data,
                                               const std::optional<Point> &dropPoint,
                                               const std::optional<QUuid> &avatarCardID)
{
    const std::shared_ptr<AttachmentIntakeServices> services = m_view.intakeServices();
    PromisedFileReceiver *receiver = services ? services->promisedFileReceiver() : nullptr;
    if (!receiver || !receiver->dragCarriesPromise())
        return false;

    const auto folder =
        services->smallTemporaryRoot().createFolder(QLatin1String(promisedDropFolderPrefix));
    if (!folder) {
        AttachmentAlerts::showAttachmentWriteFailed(*services,
                                                    {PromisedFileReceiver::fallbackFileName()});
        // The drop counts as handled although nothing was imported, because the user has already
        // been told.
        return true;
    }
    // Note, image restriction and other formats are read now, since the view may have changed or
    // gone by the time the file arrives.
    const PromisedDropState drop{.view = &m_view,
                                 .services = services,
                                 .noteID = services->noteID(m_view),
                                 .imagesOnly = m_view.restrictDropsToImagesOnly,
                                 .dropPoint = dropPoint,
                                 .avatarCardID = avatarCardID,
                                 .folder = *folder,
                                 .otherFormats = promisedDropOtherFormats(data)};
    // The lambda keeps its own copy of `drop`, and with it the services and the copied formats,
    // alive until the callback is released.
    const bool asked = receiver->receive(
        *folder, [drop](const PromisedFileResult &result) { finishPromisedFile(drop, result); });
    // The folder is removed here and the count left alone, which relies on the callback not
    // running after a refusal.
    if (!asked) {
        removePromisedDropFolder(*folder);
        return false;
    }
    // Matched by the decrement in finishPromisedFile; without the pair the view's count of running
    // imports would drift.
    ++inFlightFileImportCount;
    return true;
}
