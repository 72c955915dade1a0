/*
 * Carries a staged video through the shrinker, the move to its stored file and a second
 * inspection, each step started from the callback of the one before. The callbacks hold the import
 * by value, and each step asks again for the target editor, because the note may have closed or
 * moved to another editor in between. An import that fails on the way discards the file it has
 * reached: the shrinker's output until the move succeeds, the stored file after it.
 */
#include "objects/intake/MediaIntake.h"

#include "editor/intake/AttachmentAlerts.h"
#include "editor/intake/AttachmentIntake.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/intake/MediaIntakeRules.h"
#include "editor/textview/MirvoTextView.h"
#include "objects/intake/MediaImport.h"
#include "objects/media/video/ShrinkProgressPanel.h"
#include "platform/process/ShrinkProgress.h"
#include "platform/time/Scheduler.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QFileInfo>

namespace {

// A missing file counts as 0 bytes, so one test for `size <= 0` covers a missing output and an
// empty one.
qint64 shrinkRoadFileSize(const QString &path)
{
    const QFileInfo file(path);
    return file.exists() ? file.size() : 0;
}

} // namespace

namespace MediaIntake {

void continueVideoShrink(MediaImport import, const MediaStagingResult &result)
{
    MirvoTextView *target = import.target();
    if (endsAfterStaging(import, result, target, true))
        return;
    import.progress = std::make_shared<ShrinkProgress>();
    // `target` is not null here, because endsAfterStaging ends an import whose note has no open
    // editor.
    ShrinkProgressPanel::showPanel(target->window(), import.progress, target->scheduler().clock());
    const std::shared_ptr<VideoShrinker> shrinker = import.shrinker;
    // The shrunk copy may be as large as a file the direct road takes.
    shrinker->shrink(
        import.stagedPath, MediaIntakeRules::shrinkTarget, import.perFileLimit, import.progress,
        [import](const VideoShrinker::Outcome &outcome) { finishVideoShrink(import, outcome); });
}

void finishVideoShrink(MediaImport import, const VideoShrinker::Outcome &outcome)
{
    // The staged source is of no more use whatever the outcome, so it goes before the first
    // branch, and the endings below deal only with the output.
    StoreFiles::removeItemIgnoringErrors(import.stagedPath);
    import.shrinkOutputPath = outcome.outputPath;
    if (import.progress)
        import.progress->finish();
    AttachmentIntakeServices &services = *import.services;
    MirvoTextView *target = import.target();
    using Kind = VideoShrinker::Outcome::Kind;
    // Tested before the size: a cancelled shrink would otherwise count as 0 bytes and show the
    // alert for a failed one.
    if (outcome.kind == Kind::Cancelled) {
        import.releaseReservation();
        return;
    }
    // An empty output is a shrink that failed, whatever the shrinker said.
    const qint64 size =
        outcome.kind == Kind::Done ? shrinkRoadFileSize(import.shrinkOutputPath) : 0;
    if (size <= 0) {
        import.discard(import.shrinkOutputPath);
        if (target)
            AttachmentAlerts::showVideoShrinkFailed(services, import.sourceName());
        return;
    }
    if (!target) {
        import.discard(import.shrinkOutputPath);
        import.reportDetached();
        return;
    }
    // An output of exactly the limit still passes. The limit is the direct road's maximum, not the
    // larger one the source was staged under.
    if (import.perFileLimit < size) {
        import.discard(import.shrinkOutputPath);
        AttachmentAlerts::showFileTooLarge(services, import.sourceName(), size,
                                           import.perFileLimit);
        return;
    }
    // The total still holds this import's reservation.
    const qint64 noteTotal = target->attachmentIntake().noteAttachmentBytes(true);
    if (!MediaIntakeRules::shrunkVideoFitsNoteBudget(noteTotal, size)) {
        import.discard(import.shrinkOutputPath);
        AttachmentAlerts::showNoteSizeLimit(services, import.sourceName(), size, noteTotal);
        return;
    }
    // A move between file systems copies: off the main thread.
    AttachmentIOQueue::shared().submit<bool>(
        {import.noteID.value_or(QUuid()), import.originatingView.data()},
        [from = import.shrinkOutputPath, to = import.storedPath] {
            // The job captures just the two paths, so the work off the main thread touches neither
            // the import nor its view.
            return MediaStaging::moveIntoPlace(from, to);
        },
        [import, size](const AttachmentJobOrigin &, bool moved) {
            // After the move the file is known by `storedPath`, and insertShrunkVideo discards
            // that one. After a failed move the shrinker's output is still the file to remove.
            if (moved) {
                insertShrunkVideo(import, size);
                return;
            }
            import.discard(import.shrinkOutputPath);
            if (import.target())
                AttachmentAlerts::showAttachmentWriteFailed(*import.services,
                                                            {import.sourceName()});
        });
}

void insertShrunkVideo(const MediaImport &import, qint64 size)
{
    MediaStaging::inspect(import.services->mediaFileInspector(), import.storedPath, false,
                          [import, size](const MediaInspection &inspection) {
                              MirvoTextView *target = import.target();
                              // Both cases lose the stored file and the reservation; they differ
                              // in what the user is told. With an editor open the video is
                              // reported as unplayable, without one the import reports itself as
                              // detached.
                              if (!target || !inspection.isPlayable) {
                                  import.discard(import.storedPath);
                                  if (target)
                                      AttachmentAlerts::showUnplayableMedia(*import.services,
                                                                            import.sourceName());
                                  else
                                      import.reportDetached();
                                  return;
                              }
                              import.releaseReservation();
                              placeWithinNoteLimits(*target, import, size, inspection.naturalSize);
                          });
}

} // namespace MediaIntake
