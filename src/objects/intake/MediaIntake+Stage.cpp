/*
 * Decides how a media file enters a note and starts its copy. The road follows from the kind of
 * file, its size and whether there is a shrinker; then come the size limit, the paths, the
 * reservation and the job for the queue. A refusal before the job deletes a source marked for
 * removal, and from then on the job carries that flag. The job's continuation goes on along the
 * chosen road with its own copy of the import.
 */
#include "objects/intake/MediaIntake.h"

#include "editor/intake/AttachmentAlerts.h"
#include "editor/intake/AttachmentIntake.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/intake/MediaIntakeRules.h"
#include "editor/paste/ConvertedFileName.h"
#include "editor/textview/MirvoTextView.h"
#include "model/objects/media/AttachmentLimits.h"
#include "objects/intake/MediaImport.h"
#include "platform/process/PrivateTemporaryRoot.h"
#include "store/attachments/FileAttachmentSource.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QFileInfo>

namespace {

using MediaRoad = MediaIntakeRules::Road;

// The paths of the import's files on its road; false when there is nowhere to put them.
bool mediaIntakeChoosePaths(MediaImport &import, MediaRoad road)
{
    AttachmentIntakeServices &services = *import.services;
    // On the direct road the staged file is the stored file, so `storedPath` stays empty. The
    // shrink road needs both paths, and lacking either one refuses the import.
    if (road == MediaRoad::Direct) {
        import.stagedPath = services.attachmentFilePath(import.attachmentID, import.fileExtension);
        return !import.stagedPath.isEmpty();
    }
    import.storedPath = services.attachmentFilePath(import.attachmentID, import.fileExtension);
    const auto source = MediaStaging::shrinkSourcePath(services.largeTemporaryRoot(),
                                                       QFileInfo(import.sourcePath).suffix());
    if (!source)
        return false;
    import.stagedPath = *source;
    return !import.storedPath.isEmpty();
}

} // namespace

namespace MediaIntake {

bool stage(MirvoTextView &view, const FileAttachmentSource &source, qint64 size,
           const AttachmentPlacement &placement)
{
    const bool removeSource =
        source.disposition == FileAttachmentSourceDisposition::RemoveAfterStaging;
    // A program's temporary source is deleted once refused, as once copied.
    const auto refuse = [&] {
        if (removeSource)
            StoreFiles::removeItemIgnoringErrors(source.path);
        return false;
    };
    // Comes first because the lines below use the services without a further test.
    if (!view.intakeServices())
        return refuse();

    MediaImport import;
    import.services = view.intakeServices();
    import.sourcePath = source.path;
    import.placement = placement;
    import.originatingView = &view;
    import.noteID = import.services->noteID(view);
    const QString extension = normalizedAttachmentExtension(QFileInfo(source.path).suffix());
    import.audioOnly = AttachmentLimits::audioExtensions().contains(extension);
    // Audio gets no shrinker, so the road is chosen for it as if the program could not shrink.
    if (!import.audioOnly)
        import.shrinker = import.services->videoShrinker();
    const MediaRoad road =
        MediaIntakeRules::road(import.audioOnly, size, import.shrinker != nullptr);
    import.perFileLimit = MediaStaging::directRoadMaximum;
    // Two limits apply. `stagingMaximum` bounds the source to be copied and depends on the road,
    // while `perFileLimit` bounds the file that is kept and is the same on both. A video on the
    // shrink road may therefore start above `perFileLimit` but must come out within it.
    const qint64 stagingMaximum = road == MediaRoad::Shrink ? MediaStaging::shrinkRoadMaximum
                                                            : MediaStaging::directRoadMaximum;
    if (size > stagingMaximum) {
        if (road == MediaRoad::Shrink)
            AttachmentAlerts::showSourceTooLarge(*import.services, import.sourceName(), size,
                                                 stagingMaximum, true);
        else
            AttachmentAlerts::showFileTooLarge(*import.services, import.sourceName(), size,
                                               stagingMaximum);
        return refuse();
    }

    import.attachmentID = QUuid::createUuid();
    // A shrunk video changes its format, so both the stored file and the name shown take the new
    // extension. The direct road keeps the source's name and its normalized extension.
    if (road == MediaRoad::Shrink) {
        import.fileExtension = MediaIntakeRules::shrunkVideoExtension.toString();
        import.displayName = fileNameReplacingExtension(import.sourceName(), import.fileExtension);
    } else {
        import.fileExtension = extension;
        import.displayName = import.sourceName();
    }
    if (!mediaIntakeChoosePaths(import, road)) {
        AttachmentAlerts::showAttachmentWriteFailed(*import.services, {import.sourceName()});
        return refuse();
    }

    // Inserted after the last refusal, so `refuse` has no reservation to undo, and before the job
    // is handed over, so every continuation finds it in place to release.
    view.attachmentIntake().pendingMediaAttachmentReservations.insert(
        import.attachmentID, MediaIntakeRules::reservation(road, size));
    MediaStagingJob job;
    // An import without a note goes under the null id.
    job.origin = {import.noteID.value_or(QUuid()), &view};
    job.sourcePath = source.path;
    job.destinationPath = import.stagedPath;
    job.expectedSize = size;
    job.maximumSize = stagingMaximum;
    job.removeSource = removeSource;
    job.audioOnly = import.audioOnly;
    std::shared_ptr<const MediaFileInspector> inspector = import.services->mediaFileInspector();
    // The import is copied into the continuation here, so its id, paths and limit must be set by
    // this point; a later change to the local one would not reach the road.
    job.continuation = [import, road](const AttachmentJobOrigin &, MediaStagingResult result) {
        if (road == MediaRoad::Shrink)
            continueVideoShrink(import, result);
        else
            insertStagedMedia(import, result);
    };
    MediaStaging::stage(AttachmentIOQueue::shared(), std::move(inspector), std::move(job));
    // True means that the copy was handed to the queue, not that the object exists. Later failures
    // come through the continuation.
    return true;
}

} // namespace MediaIntake
