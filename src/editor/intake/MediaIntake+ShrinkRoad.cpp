/*
 * Takes a large video from its staged copy through shrinking to an object on the note.
 * continueVideoShrink starts the shrinker, finishVideoShrink judges the output and has it moved on
 * the attachment I/O queue, and insertShrunkVideo inspects the stored file and places it. The
 * import is copied from one callback to the next, and each step asks again for the text view,
 * which may have gone meanwhile. The reservation is held until the inspection has passed or the
 * import is dropped.
 */
#include "editor/intake/MediaIntake.h"

#include "editor/MirvoTextView.h"
#include "editor/intake/AttachmentAlerts.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/intake/MediaImport.h"
#include "editor/intake/MediaIntakeRules.h"
#include "model/objects/AttachmentLimits.h"
#include "objects/media/ShrinkProgressPanel.h"
#include "platform/process/PrivateTemporaryRoot.h"
#include "platform/process/ShrinkProgress.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QFileInfo>

namespace {

// A source too large here is measured against the shrink road's own maximum, not the import's
// per-file limit, because the video may exceed that limit before it is shrunk.
void showShrinkStagingFailure(AttachmentIntakeServices &services,
                              const MediaStagingFailure &failure, const QString &name)
{
    using Kind = MediaStagingFailure::Kind;
    switch (failure.kind) {
    case Kind::TooLarge:
        AttachmentAlerts::showSourceTooLarge(services, name, failure.expectedSize,
                                             MediaStaging::shrinkRoadMaximum, true);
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

// Returns 0 for a missing file, so callers need one test for missing and empty.
qint64 shrinkRoadFileSize(const QString &path)
{
    const QFileInfo file(path);
    return file.exists() ? file.size() : 0;
}

} // namespace

namespace MediaIntake {

// Takes the import by value because it fills in the output path and the progress. The copy
// captured by the shrinker's callback has to be made after both are set, or finishVideoShrink
// could neither find the output nor finish the progress.
void continueVideoShrink(MediaImport import, const MediaStagingResult &result)
{
    AttachmentIntakeServices &services = *import.services;
    MirvoTextView *target = import.target();
    // Gives back the reserved room and deletes the staged copy. No output path has been set when
    // this is used, so there is nothing else to delete.
    const auto dropImport = [&] {
        import.releaseReservation();
        StoreFiles::removeItemIgnoringErrors(import.stagedPath);
    };
    if (!result) {
        dropImport();
        if (target)
            showShrinkStagingFailure(services, result.error(), import.sourceName());
        return;
    }
    if (!target) {
        dropImport();
        AttachmentAlerts::reportDetachedImportFailure(services, import.noteID, import.sourceName());
        return;
    }
    const auto output = MediaStaging::shrinkOutputPath(services.largeTemporaryRoot());
    if (!output) {
        dropImport();
        AttachmentAlerts::showAttachmentWriteFailed(services, {import.sourceName()});
        return;
    }
    import.shrinkOutputPath = *output;
    import.progress = std::make_shared<ShrinkProgress>();
    // The panel, the shrinker and the import share one progress object, which finishVideoShrink
    // finishes whatever the outcome.
    ShrinkProgressPanel::showPanel(target->window(), import.progress);
    const QString source = import.stagedPath;
    // This local pointer keeps the shrinker alive for the whole call, whatever becomes of the
    // import.
    const std::shared_ptr<VideoShrinker> shrinker = import.shrinker;
    shrinker->shrink(
        source, import.shrinkOutputPath, MediaIntakeRules::shrinkTarget, import.progress,
        [import](const VideoShrinker::Outcome &outcome) { finishVideoShrink(import, outcome); });
}

// The staged source is deleted first, as no outcome needs it again. From here on the output is the
// file to clean up, which is why dropImport names another path than in continueVideoShrink.
void finishVideoShrink(const MediaImport &import, const VideoShrinker::Outcome &outcome)
{
    StoreFiles::removeItemIgnoringErrors(import.stagedPath);
    if (import.progress)
        import.progress->finish();
    AttachmentIntakeServices &services = *import.services;
    MirvoTextView *target = import.target();
    const auto dropImport = [&] {
        import.releaseReservation();
        StoreFiles::removeItemIgnoringErrors(import.shrinkOutputPath);
    };
    using Kind = VideoShrinker::Outcome::Kind;
    // An empty output is a shrink that failed, whatever the shrinker said.
    const qint64 size =
        outcome.kind == Kind::Done ? shrinkRoadFileSize(import.shrinkOutputPath) : 0;
    // Tested before the size: a cancelled shrink has size 0 here and would otherwise show the
    // failure alert to a user who chose to stop.
    if (outcome.kind == Kind::Cancelled) {
        dropImport();
        return;
    }
    if (outcome.kind == Kind::Failed || size <= 0) {
        dropImport();
        if (target)
            AttachmentAlerts::showVideoShrinkFailed(services, import.sourceName());
        return;
    }
    if (!target) {
        dropImport();
        AttachmentAlerts::reportDetachedImportFailure(services, import.noteID, import.sourceName());
        return;
    }
    if (import.perFileLimit < size) {
        dropImport();
        AttachmentAlerts::showFileTooLarge(services, import.sourceName(), size,
                                           import.perFileLimit);
        return;
    }
    // The total still holds this import's reservation.
    const qint64 noteTotal = target->noteAttachmentBytes(true);
    // The import's 150,000,000 reserved bytes are in the total already. An output of 155,000,000
    // needs 5,000,000 more, and one of 140,000,000 needs none as long as the total is within the
    // budget.
    if (!MediaIntakeRules::shrunkVideoFitsNoteBudget(noteTotal, size)) {
        dropImport();
        AttachmentAlerts::showNoteSizeLimit(services, import.sourceName(), size, noteTotal);
        return;
    }
    // A move between file systems copies: off the main thread.
    AttachmentIOQueue::shared().submit<bool>(
        {import.noteID.value_or(QUuid()), import.originatingView.data()},
        [from = import.shrinkOutputPath, to = import.storedPath] {
            // Runs with copies of the two paths alone, so the job touches neither the view nor the
            // import.
            return MediaStaging::moveIntoPlace(from, to);
        },
        [import, size](const AttachmentJobOrigin &, bool moved) {
            // After a successful move the file lies at storedPath, so later refusals delete it
            // there. After a failed one the temporary output is what remains to remove.
            if (moved) {
                insertShrunkVideo(import, size);
                return;
            }
            import.releaseReservation();
            StoreFiles::removeItemIgnoringErrors(import.shrinkOutputPath);
            if (import.target())
                AttachmentAlerts::showAttachmentWriteFailed(*import.services,
                                                            {import.sourceName()});
        });
}

// The reservation stays in place during the inspection, so other imports can't use up this video's
// room before the result is known.
void insertShrunkVideo(const MediaImport &import, qint64 size)
{
    MediaStaging::inspect(
        import.services->mediaFileInspector(), import.storedPath, false,
        [import, size](const MediaInspection &inspection) {
            AttachmentIntakeServices &services = *import.services;
            MirvoTextView *target = import.target();
            // Both refusals clean up the same way and differ only in the message: a view that is
            // still there shows the alert, a missing one leads to a report by note ID.
            if (!target || !inspection.isPlayable) {
                import.releaseReservation();
                StoreFiles::removeItemIgnoringErrors(import.storedPath);
                if (target)
                    AttachmentAlerts::showUnplayableMedia(services, import.sourceName());
                else
                    AttachmentAlerts::reportDetachedImportFailure(services, import.noteID,
                                                                  import.sourceName());
                return;
            }
            import.releaseReservation();
            // The reservation is released by now, so from here the file is measured like any other
            // attachment. The extension is the import's own, which also names the sidecar to
            // remove.
            const qint64 maximum = maximumAttachmentBytes(import.fileExtension);
            if (size < 1 || size > maximum) {
                removeVideoSidecar(services, import.attachmentID, import.fileExtension);
                AttachmentAlerts::showFileTooLarge(services, import.displayName, size, maximum);
                return;
            }
            // Checked a second time because the note may have grown during the move and the
            // inspection. The whole size has to fit now, not just the part beyond the reservation,
            // since the total no longer holds it.
            const qint64 noteTotal = target->noteAttachmentBytes(true);
            if (!MediaIntakeRules::fitsNoteBudget(noteTotal, size)) {
                removeVideoSidecar(services, import.attachmentID, import.fileExtension);
                AttachmentAlerts::showNoteSizeLimit(services, import.displayName, size, noteTotal);
                return;
            }
            placeMediaObject(*target, import, size, inspection.naturalSize);
        });
}

} // namespace MediaIntake
