/*
 * Carries a staged audio or video file to its end, either as an object on the note or as a
 * cleaned-up failure. endsAfterStaging settles imports that failed or lost their editor; for the
 * rest, placeWithinNoteLimits checks the sizes and then places the object. The import keeps a byte
 * reservation on the view it came from, which has to be released when the import ends. Refusals
 * also delete the file, either the staged one or the stored one.
 */
#include "objects/intake/MediaImport.h"

#include "editor/intake/AttachmentAlerts.h"
#include "editor/intake/AttachmentIntake.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/intake/MediaIntakeRules.h"
#include "editor/textview/MirvoTextView.h"
#include "model/objects/media/AttachmentLimits.h"
#include "model/objects/media/FloatingVideo.h"
#include "objects/hosting/FloatingNudgeRule.h"
#include "objects/hosting/FloatingRecordSlot.h"
#include "objects/hosting/host/FloatingInsertionReach.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "objects/intake/MediaIntake.h"
#include "platform/time/Scheduler.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QFileInfo>

namespace {

// Works in two coordinate systems: the search for a free spot uses the frame, the record stores
// the body. With a body of 320 by 180 and an inset of 10, the frame is 340 by 200. A drop that
// puts the body at (100, 50) asks for a frame at (90, 40), and if that spot is free the record
// gets (100, 50) again.
void placeMediaObject(MirvoTextView &target, const MediaImport &import, qint64 size,
                      const std::optional<Size> &naturalSize)
{
    FloatingObjectHost &host = target.floatingObjectHost();
    FloatingRecordSlot<FloatingVideo> &slot = FloatingRecords<FloatingVideo>::slot(host);
    // The record's position is its body's corner, the view's frame lies around it.
    const double inset = slot.nudgeRule().bodyInset;
    const Size body = MediaIntakeRules::objectSize(import.audioOnly);
    const Size frame{body.width + 2 * inset, body.height + 2 * inset};
    const std::optional<Point> drop = import.placement.dropPoint;
    // The default spot applies when there is no drop point, as with a file that was not dragged
    // in.
    Point preferredFrame = fallbackFloatingInsertionOrigin(host, frame);
    if (drop) {
        const Point centred = MediaIntakeRules::dropOrigin(*drop, body);
        preferredFrame = {centred.x - inset, centred.y - inset};
    }
    const Point spot = freeFloatingInsertionOriginNear(host, preferredFrame, frame);

    MediaIntakeRules::RecordValues values;
    values.id = import.attachmentID;
    values.displayName = import.displayName;
    values.fileExtension = import.fileExtension;
    values.sizeBytes = size;
    values.audioOnly = import.audioOnly;
    values.naturalSize = naturalSize;
    values.origin = {spot.x + inset, spot.y + inset};
    values.addedAt = target.scheduler().clock().now();
    // Set before the apply, whose reconcile makes the view and hands it the caption focus.
    if (MediaIntakeRules::takesCaptionFocus(drop.has_value(), import.audioOnly,
                                            import.services->addCaptionOnDrop()))
        target.attachmentIntake().pendingCaptionFocusID = import.attachmentID;
    QList<FloatingVideo> records = slot.records();
    records.append(MediaIntakeRules::record(values, import.placement));
    // Audio is inserted under this label too, since both kinds are FloatingVideo records.
    slot.apply(records, QStringLiteral("Insert Video"));
    target.revealInsertedObject(import.attachmentID);
}

// Alerts use the source's own file name. The shrink road has its own maximum, so a source that is
// too large is measured against that limit there and against the per-file limit otherwise.
void showMediaStagingFailure(const MediaImport &import, const MediaStagingFailure &failure,
                             bool shrinkRoad)
{
    AttachmentIntakeServices &services = *import.services;
    const QString name = import.sourceName();
    using Kind = MediaStagingFailure::Kind;
    switch (failure.kind) {
    case Kind::TooLarge:
        if (shrinkRoad)
            AttachmentAlerts::showSourceTooLarge(services, name, failure.expectedSize,
                                                 MediaStaging::shrinkRoadMaximum, true);
        else
            AttachmentAlerts::showFileTooLarge(services, name, failure.expectedSize,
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
}

} // namespace

QString MediaImport::sourceName() const
{
    return QFileInfo(sourcePath).fileName();
}

// With a note ID, the editor showing that note is the one candidate: if there is none the result
// is null, even while the originating view lives. The view is used just for imports without a note
// ID.
MirvoTextView *MediaImport::target() const
{
    if (noteID)
        return services->editorShowingNote(*noteID);
    return originatingView.data();
}

// The reservation is kept by the originating view, not by the editor that receives the object.
// While it stands, noteAttachmentBytes(true) counts it against the note.
void MediaImport::releaseReservation() const
{
    if (originatingView)
        originatingView->attachmentIntake().pendingMediaAttachmentReservations.remove(attachmentID);
}

void MediaImport::discard(const QString &file) const
{
    releaseReservation();
    StoreFiles::removeItemIgnoringErrors(file);
}

void MediaImport::reportDetached() const
{
    AttachmentAlerts::reportDetachedImportFailure(*services, noteID, sourceName());
}

namespace MediaIntake {

// Returns false, leaving everything in place, when staging succeeded and an editor is there to
// receive the object. Otherwise it releases the reservation, deletes the staged file and returns
// true. A failure with an editor shows an alert, a success without one is reported as detached,
// and a failure without one ends without a message.
bool endsAfterStaging(const MediaImport &import, const MediaStagingResult &result,
                      MirvoTextView *target, bool shrinkRoad)
{
    if (result && target)
        return false;
    import.discard(import.stagedPath);
    if (!result) {
        if (target)
            showMediaStagingFailure(import, result.error(), shrinkRoad);
    } else {
        import.reportDetached();
    }
    return true;
}

void placeWithinNoteLimits(MirvoTextView &target, const MediaImport &import, qint64 size,
                           const std::optional<Size> &naturalSize)
{
    AttachmentIntakeServices &services = *import.services;
    const qint64 maximum = maximumAttachmentBytes(import.fileExtension);
    // A size of exactly the maximum passes, while 0 is refused together with sizes above it.
    if (size < 1 || size > maximum) {
        removeVideoSidecar(services, import.attachmentID, import.fileExtension);
        AttachmentAlerts::showFileTooLarge(services, import.displayName, size, maximum);
        return;
    }
    // Includes reservations the target still holds, so if this import's own is among them its
    // bytes are counted twice.
    const qint64 noteTotal = target.attachmentIntake().noteAttachmentBytes(true);
    if (!MediaIntakeRules::fitsNoteBudget(noteTotal, size)) {
        removeVideoSidecar(services, import.attachmentID, import.fileExtension);
        AttachmentAlerts::showNoteSizeLimit(services, import.displayName, size, noteTotal);
        return;
    }
    placeMediaObject(target, import, size, naturalSize);
}

// Finds the stored file again from its ID and extension, so these must be the ones it was saved
// under. An empty path means there is no storage location, and nothing is removed.
void removeVideoSidecar(const AttachmentIntakeServices &services, const QUuid &attachmentID,
                        const QString &fileExtension)
{
    const QString stored = services.attachmentFilePath(attachmentID, fileExtension);
    if (!stored.isEmpty())
        StoreFiles::removeItemIgnoringErrors(stored);
}

} // namespace MediaIntake
