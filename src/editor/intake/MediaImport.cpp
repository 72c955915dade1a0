/*
 * Places an imported video or audio file on a note as a floating record, and gives an import its
 * source name, its target editor and the release of its reservation. Placement works with two
 * rectangles: the body, whose corner the record stores, and the larger frame, for which the host
 * finds a spot. The new record is appended to a copy of the slot's list, which is then applied as
 * a whole.
 */
#include "editor/intake/MediaImport.h"

#include "editor/MirvoTextView.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/intake/MediaIntake.h"
#include "editor/intake/MediaIntakeRules.h"
#include "model/objects/FloatingVideo.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "platform/time/Scheduler.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QFileInfo>

QString MediaImport::sourceName() const
{
    return QFileInfo(sourcePath).fileName();
}

MirvoTextView *MediaImport::target() const
{
    // The editor is looked up by note id when there is one, since the view that began the import
    // may have been replaced. Either way the result can be null, so callers must test it.
    if (noteID)
        return services ? services->editorShowingNote(*noteID) : nullptr;
    return originatingView.data();
}

void MediaImport::releaseReservation() const
{
    // The reservation is held by the view that began the import, not by target(). If that view is
    // gone, there is nothing left to remove.
    if (originatingView)
        originatingView->pendingMediaAttachmentReservations.remove(attachmentID);
}

namespace MediaIntake {

void placeMediaObject(MirvoTextView &target, const MediaImport &import, qint64 size,
                      const std::optional<Size> &naturalSize)
{
    FloatingObjectHost &host = target.floatingObjectHost();
    FloatingKindSlot<FloatingVideo> &slot = host.slotFor<FloatingVideo>();
    // The record's position is its body's corner, the view's frame lies around it.
    const double inset = slot.traits().nudge.bodyInset;
    const Size body = MediaIntakeRules::objectSize(import.audioOnly);
    const Size frame{body.width + 2 * inset, body.height + 2 * inset};
    const std::optional<Point> drop = import.placement.dropPoint;
    // Used only when there is no drop point; a drop replaces it with a frame whose body is placed
    // by dropOrigin.
    Point preferredFrame = host.fallbackInsertionOrigin(frame);
    if (drop) {
        const Point centred = MediaIntakeRules::dropOrigin(*drop, body);
        preferredFrame = {centred.x - inset, centred.y - inset};
    }
    const Point spot = host.freeInsertionOrigin(frame, preferredFrame);

    MediaIntakeRules::RecordValues values;
    values.id = import.attachmentID;
    values.displayName = import.displayName;
    values.fileExtension = import.fileExtension;
    values.sizeBytes = size;
    values.audioOnly = import.audioOnly;
    values.naturalSize = naturalSize;
    // Goes back from frame to body: with an inset of 4, a frame at (96, 46) stores the corner
    // (100, 50). Leaving this out would shift the object by the inset.
    values.origin = {spot.x + inset, spot.y + inset};
    values.addedAt = target.scheduler().clock().now();
    QList<FloatingVideo> records = slot.records();
    records.append(MediaIntakeRules::record(values, import.placement));
    slot.apply(records, QStringLiteral("Insert Video"));

    // Missing services count as the setting being off.
    const bool addCaptionOnDrop = import.services && import.services->addCaptionOnDrop();
    if (MediaIntakeRules::takesCaptionFocus(drop.has_value(), import.audioOnly, addCaptionOnDrop))
        target.pendingCaptionFocusID = import.attachmentID;
    target.revealInsertedObject(import.attachmentID);
}

void removeVideoSidecar(const AttachmentIntakeServices &services, const QUuid &attachmentID,
                        const QString &fileExtension)
{
    // The path is built from id and extension, so both must match those the file was stored under;
    // an empty path deletes nothing.
    const QString stored = services.attachmentFilePath(attachmentID, fileExtension);
    if (!stored.isEmpty())
        StoreFiles::removeItemIgnoringErrors(stored);
}

} // namespace MediaIntake
