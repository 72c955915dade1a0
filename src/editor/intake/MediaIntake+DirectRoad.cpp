/*
 * Brings a staged media file to its end: an object on the note, or a cleanup and an alert. The
 * size is read from disk again and checked in turn against the import's own limit, the maximum for
 * its extension and the room left in the note, and then placeMediaObject gets it. Each way out
 * releases the reservation once. Refusals before that point delete the staged path, later ones go
 * through removeVideoSidecar.
 */
#include "editor/intake/MediaIntake.h"

#include "editor/MirvoTextView.h"
#include "editor/intake/AttachmentAlerts.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/intake/MediaImport.h"
#include "editor/intake/MediaIntakeRules.h"
#include "model/objects/AttachmentLimits.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QFileInfo>

namespace MediaIntake {

void insertStagedMedia(const MediaImport &import, const MediaStagingResult &result)
{
    AttachmentIntakeServices &services = *import.services;
    MirvoTextView *target = import.target();
    const auto dropImport = [&] {
        import.releaseReservation();
        StoreFiles::removeItemIgnoringErrors(import.stagedPath);
    };
    // With the view gone a staging failure ends silently, as there is no note on screen to alert.
    // A staging that succeeded without a view is reported as a detached failure below.
    if (!result) {
        dropImport();
        if (!target)
            return;
        using Kind = MediaStagingFailure::Kind;
        const QString name = import.sourceName();
        switch (result.error().kind) {
        case Kind::TooLarge:
            AttachmentAlerts::showFileTooLarge(services, name, result.error().expectedSize,
                                               import.perFileLimit);
            break;
        case Kind::Unplayable:
            AttachmentAlerts::showUnplayableMedia(services, name);
            break;
        case Kind::SourceChanged:
            AttachmentAlerts::showAttachmentReadFailed(services, name);
            break;
        case Kind::CopyFailed:
            AttachmentAlerts::showAttachmentWriteFailed(services, {name});
            break;
        }
        return;
    }
    if (!target) {
        dropImport();
        AttachmentAlerts::reportDetachedImportFailure(services, import.noteID, import.sourceName());
        return;
    }

    // A staged file that is gone or empty by now was not read.
    const QFileInfo staged(import.stagedPath);
    // A missing file counts as 0 bytes, so gone and empty share one refusal.
    const qint64 size = staged.exists() ? staged.size() : 0;
    if (size <= 0) {
        dropImport();
        AttachmentAlerts::showAttachmentReadFailed(services, import.sourceName());
        return;
    }
    if (size > import.perFileLimit) {
        dropImport();
        AttachmentAlerts::showFileTooLarge(services, import.sourceName(), size,
                                           import.perFileLimit);
        return;
    }
    import.releaseReservation();

    const qint64 maximum = maximumAttachmentBytes(import.fileExtension);
    if (maximum < size) {
        removeVideoSidecar(services, import.attachmentID, import.fileExtension);
        AttachmentAlerts::showFileTooLarge(services, import.displayName, size, maximum);
        return;
    }
    // Must follow the release: this total includes reservations, so a 40 MB file still holding its
    // own would need 80 MB of room.
    const qint64 noteTotal = target->noteAttachmentBytes(true);
    if (!MediaIntakeRules::fitsNoteBudget(noteTotal, size)) {
        removeVideoSidecar(services, import.attachmentID, import.fileExtension);
        AttachmentAlerts::showNoteSizeLimit(services, import.displayName, size, noteTotal);
        return;
    }
    placeMediaObject(*target, import, size, result->naturalSize);
}

} // namespace MediaIntake
