/*
 * Checks how a media file is brought to its staging place: the copy with its size checks, the
 * inspection that follows, and the answer given on the main thread. Three tests call copySource
 * directly and look at the returned outcome, the files left on disk and, for two of them, the log.
 * Another sends jobs through the real queue and the ffprobe inspector, and has to run the event
 * loop until each continuation has answered. The last one checks only the path chosen for a shrink
 * source.
 */
#include "GeneratedMedia.h"
#include "LogCapture.h"
#include "TestSupport.h"
#include "platform/process/PrivateTemporaryRoot.h"
#include "store/attachments/MediaStaging.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <gtest/gtest.h>

namespace {

// Holds what a continuation delivered. The optional tells whether an answer has come at all, while
// the result inside it tells success from failure, so a wait can end on either.
struct MediaStagingRun
{
    std::optional<MediaStagingResult> result;
    AttachmentJobOrigin origin;
};

// The expected size is the one measured before the copy, and the maximum is the most that may be
// copied. Source removal, audio-only handling and the continuation are off by default, and a test
// sets them on the returned job.
MediaStagingJob mediaStagingJob(const QString &source, const QString &destination, qint64 expected,
                                qint64 maximum)
{
    return {.origin = {},
            .sourcePath = source,
            .destinationPath = destination,
            .expectedSize = expected,
            .maximumSize = maximum,
            .removeSource = false,
            .audioOnly = false,
            .continuation = {}};
}

} // namespace

TEST(MediaStaging, CopiesUpToTheMaximumAndRefusesOneByteMore)
{
    QTemporaryDir folder;
    const QString destination = folder.filePath(QStringLiteral("staged.mov"));
    struct Case
    {
        qint64 size;
        bool copied;
    };
    // The expected size matches the real one in both cases, so only the maximum of 64 can refuse
    // the second. The order matters too: the first case leaves a copy at the destination, and the
    // refused one must not leave it standing.
    for (const Case c : {Case{64, true}, Case{65, false}}) {
        SCOPED_TRACE(c.size);
        const QString source = folder.filePath(QStringLiteral("source.mov"));
        writeBytes(source, QByteArray(c.size, 'x'));
        const auto outcome =
            MediaStaging::copySource(mediaStagingJob(source, destination, c.size, 64));
        if (c.copied) {
            ASSERT_TRUE(outcome);
            EXPECT_EQ(bytesOf(destination), QByteArray(c.size, 'x'));
        } else {
            ASSERT_FALSE(outcome);
            // The failure carries the size that was refused, here 65.
            EXPECT_EQ(outcome.error(),
                      (MediaStagingFailure{MediaStagingFailure::Kind::TooLarge, c.size}));
            EXPECT_FALSE(QFileInfo::exists(destination));
        }
        // The user's own file is never touched.
        EXPECT_TRUE(QFileInfo::exists(source));
    }
}

TEST(MediaStaging, SourceGrownSinceMeasuredIsRefusedQuietly)
{
    QTemporaryDir folder;
    const PrivateTemporaryRoot root(folder.filePath(QStringLiteral("private")));
    ASSERT_TRUE(root.ensure());
    const QString source = root.path() + u"/mirvo-promised-drop-source.mov";
    // The file has 101 bytes while the job expects 100, as if it had grown after being measured.
    // The source lies inside the private root, so the check for an empty folder covers it too.
    writeBytes(source, QByteArray(101, 'x'));
    const QString destination = root.path() + u"/staged.mov";
    auto job = mediaStagingJob(source, destination, 100, MediaStaging::directRoadMaximum);
    job.removeSource = true;

    // Capturing starts before the copy, so an empty list means that this failure wrote nothing to
    // the category.
    const LogCapture log("com.mirvo.app.Attachments");
    const auto outcome = MediaStaging::copySource(job);

    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error().kind, MediaStagingFailure::Kind::SourceChanged);
    EXPECT_TRUE(log.lines().isEmpty());
    // A temporary source goes whatever the outcome, and nothing of the import is left.
    EXPECT_TRUE(QDir(root.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST(MediaStaging, UnreadableSourceFailsAsCopyFailedWithALogLine)
{
    QTemporaryDir folder;
    const QString destination = folder.filePath(QStringLiteral("staged.mov"));
    // The old file has to go even though the copy never gets started; otherwise a failed import
    // would leave foreign bytes under its own staging name.
    writeBytes(destination, "left from an earlier import");

    const LogCapture log("com.mirvo.app.Attachments");
    const auto outcome = MediaStaging::copySource(
        mediaStagingJob(folder.filePath(QStringLiteral("missing.mov")), destination, 10, 100));

    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error().kind, MediaStagingFailure::Kind::CopyFailed);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(
        log.lines().first().startsWith(QStringLiteral("Attachment staging copy failed for ")));
    // The name is logged as a hash only.
    EXPECT_FALSE(log.lines().first().contains(u"missing.mov"));
    EXPECT_FALSE(QFileInfo::exists(destination));
}

TEST(MediaStaging, StagesOnTheQueueAndInspectsBeforeAnsweringOnTheMainThread)
{
    QTemporaryDir folder;
    const QString video = folder.filePath(QStringLiteral("clip.mp4"));
    const QString audio = folder.filePath(QStringLiteral("clip.wav"));
    ASSERT_TRUE(GeneratedMedia::videoClip(video, QStringLiteral("64x48"), 0.4, false));
    ASSERT_TRUE(GeneratedMedia::audioClip(audio, 0.3));
    const QString text = folder.filePath(QStringLiteral("notes.mov"));
    writeBytes(text, "not a film");
    // A leftover of an earlier import at the destination is replaced.
    writeBytes(folder.filePath(QStringLiteral("staged-video.mp4")), "stale");

    struct Case
    {
        QString source;
        bool audioOnly;
        MediaStagingResult expected;
    };
    // The same audio file appears twice: it passes as audio, where no picture size is reported,
    // and fails when a video is asked for. The text file has a film's extension, so its content
    // has to decide.
    const QList<Case> cases{
        {video, false, MediaInspection{true, Size{64, 48}}},
        {audio, true, MediaInspection{true, std::nullopt}},
        {audio, false,
         std::unexpected(MediaStagingFailure{MediaStagingFailure::Kind::Unplayable, 0})},
        {text, false,
         std::unexpected(MediaStagingFailure{MediaStagingFailure::Kind::Unplayable, 0})},
    };
    AttachmentIOQueue queue;
    const auto inspector = std::make_shared<FfprobeMediaFileInspector>();
    QObject requester;
    const QUuid noteID = QUuid::createUuid();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source.toStdString() + (c.audioOnly ? " audio" : " video"));
        // Audio and video jobs get different names, so the refused WAV is staged apart from the
        // accepted one and the check for its absence is not confused by the earlier copy.
        const QString destination = folder.filePath(
            (c.audioOnly ? QStringLiteral("staged-audio.") : QStringLiteral("staged-video.")) +
            QFileInfo(c.source).suffix());
        auto job = mediaStagingJob(c.source, destination, QFileInfo(c.source).size(),
                                   MediaStaging::directRoadMaximum);
        job.audioOnly = c.audioOnly;
        job.origin = {noteID, &requester};
        MediaStagingRun run;
        bool onMainThread = false;
        // The thread is recorded inside the callback, as it can't be told afterwards. The result
        // is stored last because the wait below ends as soon as it is set.
        job.continuation = [&](const AttachmentJobOrigin &origin, MediaStagingResult result) {
            onMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
            run.origin = origin;
            run.result = std::move(result);
        };
        MediaStaging::stage(queue, inspector, std::move(job));
        // The continuation runs on this same thread, so events have to be processed while waiting.
        // A plain blocking wait would keep the answer from ever arriving.
        ASSERT_TRUE(processEventsUntil([&] { return run.result.has_value(); }, 20000));
        EXPECT_TRUE(onMainThread);
        EXPECT_EQ(run.origin.noteID, noteID);
        EXPECT_EQ(run.origin.requester, &requester);
        EXPECT_EQ(*run.result, c.expected);
        // An unplayable file is gone from its staging place when the main thread hears of it.
        EXPECT_EQ(QFileInfo::exists(destination), c.expected.has_value());
    }
}

TEST(MediaStaging, ShrinkSourcesLieDirectlyInThePrivateRoot)
{
    QTemporaryDir folder;
    const PrivateTemporaryRoot root(folder.filePath(QStringLiteral("private")));
    // The extension contains a slash and dots that would lead to another folder if used as given.
    // Reduced to its letters and put in lower case, "M/../OV" becomes "mov", and the file stays
    // directly under the root.
    const auto path = MediaStaging::shrinkSourcePath(root, u"M/../OV");
    ASSERT_TRUE(path);
    EXPECT_EQ(QFileInfo(*path).absolutePath(), root.path());
    EXPECT_TRUE(QFileInfo(*path).fileName().startsWith(u"mirvo-shrink-src-"));
    EXPECT_TRUE(path->endsWith(u".mov"));
}
