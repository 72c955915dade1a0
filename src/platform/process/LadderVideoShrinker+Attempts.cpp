/*
 * Takes one shrink down the ladder: each attempt creates an output file, exports into it and
 * checks the result's size, length and usability. A failed or rejected output is deleted and the
 * next rung tried, while an accepted one ends the run with its path. The steps are chained through
 * callbacks that hold the Run by reference, so the run must outlive its pending job and time
 * limit; finishRun stops both before the run is destroyed.
 */
#include "platform/process/LadderVideoShrinker.h"

#include "model/values/Logging.h"
#include "platform/media/MediaTool.h"
#include "platform/process/LadderVideoShrinkerRun.h"
#include "platform/process/ShrinkProgress.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUuid>

namespace {

// Sizes reported below this share of the attempt are not worth showing.
constexpr double shrinkSmallestReportedFraction = 0.001;

const char *shrinkErrorText(MediaToolError error)
{
    switch (error) {
    case MediaToolError::unavailable:
        return "ffmpeg could not start";
    case MediaToolError::timedOut:
        return "the encoder ran out of time";
    case MediaToolError::failed:
        break;
    }
    return "the encoder failed";
}

// Also logged when a missing encoder or a time limit cuts the ladder short, so the line does not
// mean that every rung was tried.
void logShrinkLadderExhausted(qint64 targetBytes)
{
    qCCritical(lcAttachments).noquote()
        << QStringLiteral(
               "VideoShrinker: exhausted ladder without an acceptable result (target %1)")
               .arg(targetBytes);
}

} // namespace

void LadderVideoShrinker::nextAttempt(Run &run)
{
    if (run.isCancelled()) {
        finishRun(std::nullopt);
        return;
    }
    // This check must precede currentRung(), which indexes the ladder without a bounds check.
    if (run.rung >= VideoShrinkRules::ladder().size()) {
        logShrinkLadderExhausted(run.targetBytes);
        finishRun(std::nullopt);
        return;
    }
    const VideoShrinkRules::Rung &rung = run.currentRung();
    // The deadline is shared by all attempts of the run, so slow early rungs can use up the time
    // of later ones.
    if (secondsLeft(run) <= 0) {
        qCCritical(lcAttachments).noquote()
            << QStringLiteral("VideoShrinker: total time budget exhausted before preset %1")
                   .arg(rung.name);
        logShrinkLadderExhausted(run.targetBytes);
        finishRun(std::nullopt);
        return;
    }
    // Each attempt writes a new file, made private and exclusively ours before ffmpeg opens it.
    const QString output = m_root.path() + u'/' + QLatin1String(outputPrefix) +
                           QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() +
                           QStringLiteral(".mp4");
    // The file is created only if the root is ready. Its handle is dropped at the end of this
    // chain, while the empty file stays for the exporter to open by path.
    std::optional<TemporaryFilesError> refused;
    if (const auto ready = m_root.ensure(); !ready)
        refused = ready.error();
    else if (const auto made = PrivateTemporaryRoot::createExclusiveFile(output); !made)
        refused = made.error();
    if (refused) {
        qCCritical(lcAttachments).noquote()
            << QStringLiteral("VideoShrinker: no output file for preset %1: %2")
                   .arg(rung.name, refused->describe());
        finishRun(std::nullopt);
        return;
    }
    // Recorded only once the file exists: from here on stop() knows what to remove. After a
    // refused creation it stays empty, so something already at that path is not deleted.
    run.outputPath = output;
    run.progress->beginAttempt();

    const int limit = VideoShrinkRules::attemptLimitSeconds(secondsLeft(run), run.attemptTimeout);
    const VideoShrinkRules::BitRates rates = VideoShrinkRules::bitRates(
        run.targetBytes, run.limits.sourceSeconds.value_or(0), run.hasAudio, run.rung);
    MediaExportRequest request;
    request.sourcePath = run.sourcePath;
    request.outputPath = output;
    request.box = rung.box;
    request.videoBitsPerSecond = rates.video;
    request.audioBitsPerSecond = rates.audio;
    // The hard cap is maxBytes; targetBytes only steers the bit rates.
    request.fileSizeGuard = run.limits.maxBytes;
    const std::optional<double> length = run.limits.sourceSeconds;
    run.exportJob = m_tool->exportVideo(
        request,
        [progress = std::weak_ptr(run.progress), length](double seconds) {
            const auto tracked = progress.lock();
            if (!tracked || !length)
                return;
            // With a length of 200 s, 50 s encoded reports 0.25, 0.1 s gives 0.0005 and is
            // dropped, and 205 s is clamped to 1. The length is above zero whenever it is set, see
            // sourceProbed.
            const double fraction = std::clamp(seconds / *length, 0.0, 1.0);
            if (fraction > shrinkSmallestReportedFraction)
                tracked->report(fraction);
        },
        [this, &run](std::expected<void, MediaToolError> exported) {
            // With the job cleared, stop() no longer leaves the output to the tool and deletes it
            // by path instead. The limit covers the export alone, so it must not fire during the
            // checks that follow.
            run.exportJob.reset();
            run.attemptLimit.cancel();
            if (exported) {
                attemptExported(run);
                return;
            }
            const QString name = run.currentRung().name;
            qCCritical(lcAttachments).noquote()
                << QStringLiteral("VideoShrinker: preset %1 failed: %2")
                       .arg(name, QLatin1String(shrinkErrorText(exported.error())));
            QFile::remove(std::exchange(run.outputPath, QString()));
            if (run.isCancelled() || exported.error() == MediaToolError::unavailable) {
                // Without the encoder no rung can do better.
                if (!run.isCancelled())
                    logShrinkLadderExhausted(run.targetBytes);
                finishRun(std::nullopt);
                return;
            }
            qCCritical(lcAttachments).noquote()
                << QStringLiteral("VideoShrinker: export failed at preset %1").arg(name);
            ++run.rung;
            // This may finish and destroy the run, so nothing may use it afterwards.
            nextAttempt(run);
        });
    run.attemptLimit = m_scheduler.schedule(std::chrono::seconds(limit), this, [this, &run, limit] {
        qCCritical(lcAttachments).noquote() << QStringLiteral("VideoShrinker: preset %1 timed out "
                                                              "after %2s")
                                                   .arg(run.currentRung().name)
                                                   .arg(limit);
        // Later rungs are not tried.
        logShrinkLadderExhausted(run.targetBytes);
        // The export job is still set here, so stop() ends it and leaves removing the output to
        // the tool.
        finishRun(std::nullopt);
    });
}

void LadderVideoShrinker::attemptExported(Run &run)
{
    const QFileInfo output(run.outputPath);
    // The size is read from the file system first, so an output that is missing or too large is
    // rejected without starting a probe.
    if (!output.isFile() || !VideoShrinkRules::isAcceptableSize(output.size(), run.limits)) {
        rejectOutput(run);
        return;
    }
    checkOutput(run);
}

void LadderVideoShrinker::checkOutput(Run &run)
{
    // An export stopped early by its size guard still ends well: only its length tells.
    run.job = m_tool->probe(run.outputPath, [this, &run](auto probe) {
        run.job.reset();
        if (!probe || !probe->picture() ||
            !VideoShrinkRules::isAcceptableLength(probe->durationSeconds, run.limits)) {
            rejectOutput(run);
            return;
        }
        // The job slot is reused for the second check, so stop() ends whichever of the two is
        // pending.
        run.job = m_tool->checkUsable(run.outputPath, [this, &run](bool usable) {
            run.job.reset();
            if (!usable) {
                rejectOutput(run);
                return;
            }
            // Emptying outputPath hands the file over to the result; otherwise the stop() inside
            // finishRun would delete the accepted output.
            finishRun(std::exchange(run.outputPath, QString()));
        });
    });
}

void LadderVideoShrinker::rejectOutput(Run &run)
{
    QFile::remove(std::exchange(run.outputPath, QString()));
    ++run.rung;
    nextAttempt(run);
}
