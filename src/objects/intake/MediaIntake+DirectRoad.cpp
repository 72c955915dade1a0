/*
 * Ends the direct road. The staged copy already lies at its stored path, so once the staging check
 * has passed, only its present size decides whether it is placed or discarded with an alert.
 */
#include "objects/intake/MediaIntake.h"

#include "editor/intake/AttachmentAlerts.h"
#include "objects/intake/MediaImport.h"

#include <QtCore/QFileInfo>

namespace MediaIntake {

void insertStagedMedia(const MediaImport &import, const MediaStagingResult &result)
{
    MirvoTextView *target = import.target();
    if (endsAfterStaging(import, result, target, false))
        return;

    // A staged file that is gone or empty by now was not read.
    const QFileInfo staged(import.stagedPath);
    const qint64 size = staged.exists() ? staged.size() : 0;
    if (size <= 0) {
        import.discard(import.stagedPath);
        AttachmentAlerts::showAttachmentReadFailed(*import.services, import.sourceName());
        return;
    }
    if (size > import.perFileLimit) {
        import.discard(import.stagedPath);
        AttachmentAlerts::showFileTooLarge(*import.services, import.sourceName(), size,
                                           import.perFileLimit);
        return;
    }
    import.releaseReservation();
    // The reservation is gone by now, so these bytes are not still reserved while the object is
    // being placed.
    placeWithinNoteLimits(*target, import, size, result->naturalSize);
}

} // namespace MediaIntake
