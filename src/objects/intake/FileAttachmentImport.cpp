/*
 * Finishes file imports in two halves: disk work on the attachment queue, then checks and chip
 * placement on the main thread. An ordinary file goes through copyToStorage, copyIntoStorage and
 * finishCopy; a PDF to be shrunk goes through shrinkPDF and finishPDFShrink. Both finishers call
 * finishingEditor first, which settles the import count and picks the editor, and both end in
 * insertStoredFileAttachment. The shared job keeps the names, sizes and services available between
 * the halves.
 */
#include "objects/intake/FileAttachmentImport.h"

#include "editor/clipboard/UniqueAttachmentFilename.h"
#include "editor/intake/AttachmentAlerts.h"
#include "editor/intake/AttachmentIntake.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/intake/FileAttachmentJob.h"
#include "editor/intake/FileIntakeRules.h"
#include "editor/textview/MirvoTextView.h"
#include "model/objects/media/AttachmentLimits.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "model/objects/media/FloatingVideo.h"
#include "model/values/FieldRules.h"
#include "model/values/Logging.h"
#include "objects/hosting/FloatingRecordSlot.h"
#include "objects/hosting/host/FloatingInsertionReach.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "platform/time/Scheduler.h"
#include "store/attachments/AttachmentIOQueue.h"
#include "store/attachments/FolderAttachmentArchive.h"
#include "store/attachments/PDFShrinking.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace {

using FileIntakeRules::Refusal;

// The chip's origin: centred on the drop point, else the default spot, then moved to where it
// overlaps nothing.
Point fileChipOrigin(const FloatingObjectHost &host, const std::optional<Point> &dropPoint)
{
    const Size size = FileIntakeRules::chipSize;
    const Point start = dropPoint ? FileIntakeRules::chipPlacementStart(*dropPoint)
                                  : fallbackFloatingInsertionOrigin(host, size);
    const Point free = freeFloatingInsertionOriginNear(host, start, size);
    // Clamped after the search for a free spot, so the coordinates that reach the record are the
    // limited ones.
    return {FieldRules::clampedCoordinate(free.x), FieldRules::clampedCoordinate(free.y)};
}

} // namespace

namespace FileAttachmentImport {

void discardTemporarySource(const FileAttachmentJob &job)
{
    if (job.source.disposition != FileAttachmentSourceDisposition::RemoveAfterStaging)
        return;
    QFile::remove(job.source.path);
    FolderAttachmentArchive::removeTemporaryArchive(job.source.path, job.temporaryRoot);
}

bool copyIntoStorage(const FileAttachmentJob &job)
{
    const StoreResult<void> copied =
        StoreFiles::copyFileReplacingAtomically(job.source.path, job.destinationPath);
    // Has to follow the copy, which reads this file, and comes before the result is tested so that
    // success and failure both clean up.
    discardTemporarySource(job);
    if (!copied) {
        // The file name and the error detail are logged through privateHash, not as plain text.
        qCWarning(lcAttachments) << "attachment copy failed for" << privateHash(job.displayName)
                                 << int(copied.error().code) << privateHash(copied.error().detail);
        QFile::remove(job.destinationPath);
        return false;
    }
    // A source that grew or shrank since it was measured is refused.
    const QFileInfo stored(job.destinationPath);
    // With an expected size of 1000 bytes, a stored copy of 1200 or 800 is deleted and the import
    // fails.
    if (!stored.exists() || stored.size() != job.expectedSize) {
        QFile::remove(job.destinationPath);
        return false;
    }
    return true;
}

// Both lambdas hold the job, so it lives until finishCopy has run. The worker half stays clear of
// the view, whose state is read and changed in the main-thread half.
void copyToStorage(AttachmentIOQueue &queue, std::shared_ptr<const FileAttachmentJob> job)
{
    queue.enqueue([job = std::move(job)] {
        const bool succeeded = copyIntoStorage(*job);
        AttachmentIOQueue::postToMainThread([job, succeeded] { finishCopy(*job, succeeded); });
    });
}

void shrinkPDF(AttachmentIOQueue &queue, std::shared_ptr<const FileAttachmentJob> job)
{
    queue.enqueue([job = std::move(job)] {
        std::optional<QByteArray> shrunk =
            PDFShrinking::shrinkPDFFile(job->source.path, job->temporaryRoot);
        // The shrunken PDF is in memory by now, so the source is no longer needed, whether
        // shrinking worked or not.
        discardTemporarySource(*job);
        AttachmentIOQueue::postToMainThread(
            [job, shrunk = std::move(shrunk)] { finishPDFShrink(*job, shrunk); });
    });
}

MirvoTextView *finishingEditor(const FileAttachmentJob &job)
{
    // The count is lowered on the view that raised it, even when the chip will land in another
    // editor. It stops at 0, and a view that has closed is skipped.
    if (job.originatingView)
        job.originatingView->attachmentIntake().inFlightFileImportCount =
            std::max(0, job.originatingView->attachmentIntake().inFlightFileImportCount - 1);
    if (job.noteID)
        if (MirvoTextView *editor = job.services->editorShowingNote(*job.noteID))
            return editor;
    return job.originatingView.data();
}

// Ends the copy road. With no editor left, the stored file is removed because no chip would refer
// to it, and a copy that had succeeded is reported as a detached failure. A failed copy needs no
// removal in the branch below, since copyIntoStorage has already deleted it.
void finishCopy(const FileAttachmentJob &job, bool succeeded)
{
    AttachmentIntakeServices &services = *job.services;
    MirvoTextView *target = finishingEditor(job);
    if (!target) {
        QFile::remove(job.destinationPath);
        if (succeeded)
            AttachmentAlerts::reportDetachedImportFailure(services, job.noteID, job.displayName);
        return;
    }
    if (!succeeded) {
        AttachmentAlerts::showAttachmentReadFailed(services, job.displayName);
        return;
    }
    insertStoredFileAttachment(*target, services,
                               {job.attachmentID, job.destinationPath, job.expectedSize,
                                job.fileExtension, job.displayName, job.uniqueNameBase,
                                job.dropPoint});
}

// Ends the shrink road. The result is still in memory, so both size checks come before the write
// and a refusal leaves no file behind. insertStoredFileAttachment then applies its own checks,
// including the one on the number of files.
void finishPDFShrink(const FileAttachmentJob &job, const std::optional<QByteArray> &shrunk)
{
    AttachmentIntakeServices &services = *job.services;
    MirvoTextView *target = finishingEditor(job);
    if (!target) {
        if (shrunk)
            AttachmentAlerts::reportDetachedImportFailure(services, job.noteID, job.displayName);
        return;
    }
    if (!shrunk) {
        AttachmentAlerts::showPDFShrinkFailed(services, job.displayName);
        return;
    }
    const qint64 size = shrunk->size();
    if (size > job.perFileLimit) {
        AttachmentAlerts::showFileTooLarge(services, job.displayName, size, job.perFileLimit);
        return;
    }
    const qint64 noteBytes = target->attachmentIntake().noteAttachmentBytes(true);
    // Landing exactly on the budget is accepted: with a budget of 100 and 70 in use, 30 passes and
    // 31 is refused.
    if (noteBytes + size > AttachmentLimits::noteAttachmentBudget) {
        AttachmentAlerts::showNoteSizeLimit(services, job.displayName, size, noteBytes);
        return;
    }
    // The stored file and the chip must share this ID, as the path is derived from it. The ID in
    // the job is not used on this road.
    const QUuid attachmentID = QUuid::createUuid();
    const QString path = services.attachmentFilePath(attachmentID, job.fileExtension);
    // Without storage, or when the write fails, the user hears of it: the PDF is not dropped
    // silently.
    if (path.isEmpty() || !StoreFiles::writeFileAtomically(path, *shrunk)) {
        AttachmentAlerts::showAttachmentWriteFailed(services, {job.displayName});
        return;
    }
    insertStoredFileAttachment(*target, services,
                               {attachmentID, path, size, job.fileExtension, job.displayName,
                                job.uniqueNameBase, job.dropPoint});
}

bool insertStoredFileAttachment(MirvoTextView &target, AttachmentIntakeServices &services,
                                const StoredFile &file)
{
    // Taken before the chip exists, so the new file's size is not yet in the tally and is passed
    // separately.
    const FileIntakeRules::AttachmentTally tally = target.attachmentIntake().attachmentTally();
    if (const std::optional<Refusal> refusal =
            FileIntakeRules::refusalForNewFile(tally, file.fileExtension, file.size)) {
        // The caller has already put the file in storage, so a refusal has to delete it or it
        // would stay there without a chip.
        QFile::remove(file.path);
        switch (*refusal) {
        case Refusal::TooManyFiles:
            AttachmentAlerts::showTooManyAttachments(services, 1, tally.fileCount);
            break;
        case Refusal::ZipBudget:
            AttachmentAlerts::showZipLimit(services, file.displayName, file.size, tally.zipBytes);
            break;
        case Refusal::NoteBudget:
            AttachmentAlerts::showNoteSizeLimit(services, file.displayName, file.size,
                                                tally.noteBytes);
            break;
        }
        return false;
    }

    FloatingObjectHost &host = target.floatingObjectHost();
    FloatingRecordSlot<FloatingFileAttachment> &slot =
        FloatingRecords<FloatingFileAttachment>::slot(host);
    // A working copy of the list: the chip is appended to it and the whole list is handed back
    // through apply.
    QList<FloatingFileAttachment> files = slot.records();
    FloatingFileAttachment chip;
    chip.id = file.attachmentID;
    // Names are compared with those of the existing files and videos, before the chip joins the
    // list, so it cannot clash with itself. Without a base the display name is used as it is, even
    // if it repeats.
    chip.filename = file.uniqueNameBase
                        ? uniqueAttachmentFilename(
                              *file.uniqueNameBase,
                              floatingAttachmentFilenames(
                                  files, FloatingRecords<FloatingVideo>::slot(host).records()))
                        : file.displayName;
    chip.sizeBytes = file.size;
    chip.fileExtension = file.fileExtension;
    chip.utTypeIdentifier = FileIntakeRules::uniformTypeIdentifier(file.fileExtension);
    chip.addedAt = target.scheduler().clock().now();
    // Worked out before the apply, while the chip is not yet an obstacle to its own placement.
    const Point origin = fileChipOrigin(host, file.dropPoint);
    chip.x = origin.x;
    chip.y = origin.y;
    files.append(chip);
    slot.apply(files, QStringLiteral("Insert File"));
    // Comes after the apply, because until then the note holds no object with this ID.
    target.revealInsertedObject(chip.id);
    return true;
}

} // namespace FileAttachmentImport
