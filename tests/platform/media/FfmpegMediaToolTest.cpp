/*
 * Runs the media tool against small generated clips and against scripts that stand in for a
 * hanging program. Each call returns a job and answers later through a callback, so a test keeps
 * the job in a local, spins the event loop until the answer is there and then checks it. Time
 * limits are tested on a manual scheduler, while the tests with real child processes use the main
 * one. The last test follows a stopped export down to the end of its process and the removal of
 * its output.
 */
#include "GeneratedMedia.h"
#include "TestSupport.h"
#include "platform/media/FfmpegMediaTool.h"
#include "platform/time/ManualScheduler.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>

namespace {

class FfmpegMediaToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // A name an unguarded tool would take for an option and a protocol.
        turned = folder.filePath(QStringLiteral("-turned:clip.mp4"));
        // The clip is stored as 640x360 with a turn, so it is shown as 360x640; the probe, poster
        // and export tests rely on that difference.
        ASSERT_TRUE(GeneratedMedia::turnedVideoClip(turned, QStringLiteral("640x360"), 3));
        tone = folder.filePath(QStringLiteral("tone.m4a"));
        ASSERT_TRUE(GeneratedMedia::audioClip(tone, 1));
    }

    // Runs the event loop until the callback has filled `answer`, for at most 60 seconds. A
    // timeout is recorded as a failure and a default Answer returned, so the caller goes on and
    // must still check what it got.
    template<class Answer> static Answer waitFor(std::optional<Answer> &answer)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 60'000));
        return answer.value_or(Answer{});
    }

    // A tool that never ends; with `tellsItsPid` it first writes its process id beside itself.
    QString stuckTool(bool tellsItsPid = false) const
    {
        const QString path = folder.filePath(QStringLiteral("stuck"));
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        // `exec` replaces the shell with sleep under the same process id, so the id written by
        // `$$` is that of the process the tool has to end.
        script.write(tellsItsPid ? "#!/bin/sh\necho $$ > \"$0.pid\"\nexec sleep 60\n"
                                 : "#!/bin/sh\nexec sleep 60\n");
        // The script has to be closed before it is started: Linux refuses to execute a file that
        // is still open for writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    QTemporaryDir folder;
    QString turned;
    QString tone;
    FfmpegMediaTool tool{Scheduler::main()};
};

TEST_F(FfmpegMediaToolTest, ProbesAndPicturesATurnedRecordingUpright)
{
    std::optional<std::expected<MediaProbe, MediaToolError>> probed;
    // The job is held in a local until the answer has come, because letting go of a job can end
    // its work, as the last test shows for an export.
    const auto probe = tool.probe(turned, [&](auto answer) { probed = answer; });
    const auto result = waitFor(probed);
    ASSERT_TRUE(result.has_value());
    ASSERT_NE(result->picture(), nullptr);
    EXPECT_EQ(result->picture()->displayedSize(), (Size{360, 640}));
    EXPECT_EQ(result->picture()->storedSize, (Size{640, 360}));
    EXPECT_NEAR(result->durationSeconds.value_or(0), 3, 0.1);
    EXPECT_TRUE(result->hasDecodableAudio());

    std::optional<std::expected<QImage, MediaToolError>> pictured;
    const auto poster = tool.poster(turned, 320, [&](auto answer) { pictured = answer; });
    const auto image = waitFor(pictured);
    ASSERT_TRUE(image.has_value());
    // 320 bounds the longer side of the upright picture: 360x640 is halved to 180x320.
    EXPECT_EQ(image->size(), QSize(180, 320));
}

TEST_F(FfmpegMediaToolTest, OnlyAFileWithADecodableVideoIsUsable)
{
    // The three paths are a video, a file with sound only and a file that does not exist; the last
    // must answer false rather than leave the caller waiting.
    for (const auto &[path, usable] :
         {std::pair{turned, true}, {tone, false}, {folder.filePath("gone.mp4"), false}}) {
        SCOPED_TRACE(path.toStdString());
        std::optional<bool> answer;
        const auto job = tool.checkUsable(path, [&](bool usableNow) { answer = usableNow; });
        EXPECT_EQ(waitFor(answer), usable);
    }
}

TEST_F(FfmpegMediaToolTest, ExportsIntoTheBoxReportingHowFarItGot)
{
    const QString output = folder.filePath(QStringLiteral("out.mp4"));
    // Leaves an empty file at the output path before the export starts; the temporary QFile closes
    // it at the end of the statement.
    QFile(output).open(QIODevice::WriteOnly);
    MediaExportRequest request;
    request.sourcePath = turned;
    request.outputPath = output;
    request.box = {480, 270};
    request.videoBitsPerSecond = 300'000;
    request.audioBitsPerSecond = 64'000;
    request.fileSizeGuard = 10'000'000;
    QList<double> reports;
    std::optional<std::expected<void, MediaToolError>> exported;
    const auto job = tool.exportVideo(
        request, [&](double seconds) { reports.append(seconds); },
        [&](auto answer) { exported = answer; });
    EXPECT_TRUE(waitFor(exported).has_value());
    ASSERT_FALSE(reports.isEmpty());
    // Progress is given in seconds of the source, not as a fraction, so the last report lies near
    // the clip's length of 3.
    EXPECT_NEAR(reports.last(), 3, 0.2);

    // The box holds the upright picture its long side along the box's.
    std::optional<std::expected<MediaProbe, MediaToolError>> probed;
    const auto probe = tool.probe(output, [&](auto answer) { probed = answer; });
    const auto result = waitFor(probed);
    ASSERT_TRUE(result.has_value() && result->picture());
    // The 480x270 box is turned to 270x480 to match the upright picture, which then fills it.
    // Fitted into the box as it lies, 360x640 would shrink to about 152x270.
    EXPECT_EQ(result->picture()->displayedSize(), (Size{270, 480}));
}

TEST_F(FfmpegMediaToolTest, AMissingToolIsUnavailableAndNeverAnswersInsideTheCall)
{
    FfmpegMediaTool missing(Scheduler::main(), folder.filePath("no-ffprobe"),
                            folder.filePath("no-ffmpeg"));
    std::optional<std::expected<MediaProbe, MediaToolError>> probed;
    const auto job = missing.probe(turned, [&](auto answer) { probed = answer; });
    // Even a failure known at once is delivered later through the event loop, so a caller has the
    // returned job in hand before its callback runs.
    EXPECT_FALSE(probed.has_value());
    EXPECT_EQ(waitFor(probed), std::unexpected(MediaToolError::unavailable));
}

TEST_F(FfmpegMediaToolTest, AJobPastItsLimitIsStoppedAndACancelledOneNeverAnswers)
{
    const QString stuck = stuckTool();
    ManualScheduler scheduler;
    FfmpegMediaTool slow(scheduler, stuck, stuck);

    std::optional<std::expected<MediaProbe, MediaToolError>> probed;
    const auto job = slow.probe(turned, [&](auto answer) { probed = answer; });
    // The limit runs on the manual scheduler, so the test steps to one millisecond before it
    // without waiting; the next advance of 0.001 seconds adds the missing millisecond.
    scheduler.advance(FfmpegMediaTool::jobTimeLimit - std::chrono::milliseconds(1));
    EXPECT_FALSE(probed.has_value());
    scheduler.advanceSeconds(0.001);
    // No event loop has run since the advance, so the timeout has to answer from within the
    // scheduler's own call.
    ASSERT_TRUE(probed.has_value());
    EXPECT_EQ(*probed, std::unexpected(MediaToolError::timedOut));

    std::optional<bool> usable;
    auto cancelled = slow.checkUsable(turned, [&](bool answer) { usable = answer; });
    cancelled->cancel();
    scheduler.advance(FfmpegMediaTool::jobTimeLimit * 2);
    // A late answer could come from the time limit or from a queued event; going past twice the
    // limit and then processing events gives both a chance to show up.
    QCoreApplication::processEvents();
    EXPECT_FALSE(usable.has_value());
}

TEST_F(FfmpegMediaToolTest, AStoppedExportNeverWaitsAndItsOutputGoesOnceTheChildHasEnded)
{
    const QString stuck = stuckTool(true);
    const QString pidFile = stuck + u".pid";
    FfmpegMediaTool slow(Scheduler::main(), stuck, stuck);

    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "cancelled");
        // A process id left by the first round would satisfy the wait below at once and name a
        // child that has already ended.
        QFile::remove(pidFile);
        MediaExportRequest request;
        request.sourcePath = turned;
        request.outputPath = folder.filePath(QStringLiteral("out.mp4"));
        request.box = {480, 270};
        ASSERT_TRUE(QFile(request.outputPath).open(QIODevice::WriteOnly));
        // The processes already held by the application are noted first, so that the one started
        // by this export can be told apart from them.
        const QList<QProcess *> earlier = QCoreApplication::instance()->findChildren<QProcess *>();
        std::optional<std::expected<void, MediaToolError>> exported;
        auto job = slow.exportVideo(request, {}, [&](auto answer) { exported = answer; });
        // QPointer turns null when the QProcess is deleted, which lets the end of the loop check
        // the deletion without touching a dead object.
        QPointer<QProcess> process;
        for (QProcess *made : QCoreApplication::instance()->findChildren<QProcess *>())
            if (!earlier.contains(made))
                process = made;
        EXPECT_TRUE(process) << "the application holds it, to reap it at exit if need be";
        // Waits for content and not just for the file: the shell creates it for the redirection
        // before echo writes the id.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(pidFile).size() > 0; }, 10'000));
        QFile told(pidFile);
        ASSERT_TRUE(told.open(QIODevice::ReadOnly));
        const pid_t child = told.readAll().trimmed().toInt();
        ASSERT_GT(child, 0);

        // Cancelling a job and destroying it must end the same way: no answer, the child gone and
        // the output removed.
        if (destroyed)
            job.reset();
        else
            job->cancel();
        // Checked before the event loop runs again, so a stop that blocked until the child's end
        // and removed the file on the spot would fail here.
        EXPECT_TRUE(QFile::exists(request.outputPath)) << "the child may still be writing";
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !QFile::exists(request.outputPath); }, 10'000));
        // Reaped, not left a zombie, and its process object gone with the job.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return ::kill(child, 0) != 0 && errno == ESRCH; }, 10'000));
        // In the cancelled round this lets go of the job; in the destroyed round it is already
        // empty and nothing happens.
        job.reset();
        EXPECT_TRUE(QTest::qWaitFor([&] { return process.isNull(); }, 10'000));
        EXPECT_FALSE(exported.has_value());
    }
}

} // namespace
