/*
 * Drives the video shrinker down its ladder of export sizes, from 1280x720 by way of 960x540 and
 * 640x480, and checks when an output is taken, when the next rung is tried and when it gives up.
 * In the fixture a fake media tool holds calls open until the test answers them: the source's
 * probe, the export, the output's probe, then the decode check. They must be answered in that
 * order, since one answer opens the next call. A manual scheduler moves the time limits. Two tests
 * at the end use the real ffmpeg tool.
 */
#include "FakeMediaTool.h"
#include "FilePermissions.h"
#include "GeneratedMedia.h"
#include "LogCapture.h"
#include "TestSupport.h"
#include "platform/media/FfmpegMediaTool.h"
#include "platform/process/LadderVideoShrinker.h"
#include "platform/process/ShrinkProgress.h"
#include "platform/time/ManualScheduler.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

using Kind = FakeMediaTool::Call::Kind;
using Outcome = VideoShrinker::Outcome;

constexpr qint64 shrinkTestSourceBytes = 5'000'000;
constexpr qint64 shrinkTestTarget = 1'000'000;
// The largest size an output may have, this size included; it is also handed to the export as its
// file size guard.
constexpr qint64 shrinkTestMax = 2'000'000;

class LadderVideoShrinkerTest : public ::testing::Test
{
protected:
    // The shrinker is built from the tool, the scheduler and the root path, so those members must
    // stay declared before it.
    LadderVideoShrinkerTest()
        : root(folder.filePath(QStringLiteral("tmp"))),
          shrinker(tool, scheduler, PrivateTemporaryRoot(root))
    {
        source = sourceOf(shrinkTestSourceBytes);
    }

    QString sourceOf(qint64 bytes, const QString &name = QStringLiteral("holiday.mov"))
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        // Gives the file its size without writing content, which is enough because the fake tool
        // answers for what is in it.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(bytes));
        return path;
    }

    // Starts a shrink; its outcome lands in `outcomes`.
    std::shared_ptr<ShrinkProgress> start(const QString &path)
    {
        auto progress = std::make_shared<ShrinkProgress>();
        shrinker.shrink(path, shrinkTestTarget, shrinkTestMax, progress,
                        [this](Outcome outcome) { outcomes.append(outcome); });
        // Lets the work that shrink() left on the scheduler run, so the source's probe can be
        // answered straight afterwards.
        scheduler.runDue();
        return progress;
    }
    // The source probed as a 20-second 1920 × 1080 film with sound; the first export runs.
    std::shared_ptr<FakeMediaTool::Call> probedSource(double seconds = 20)
    {
        // The answer moves the shrinker on within this call, so the export is already open on the
        // next line.
        tool->open(Kind::probe)->answerProbe(fakeVideoProbe({1920, 1080}, 0, seconds));
        return tool->open(Kind::exportVideo);
    }
    // The export wrote `bytes` and ended well.
    static void exported(FakeMediaTool::Call &call, qint64 bytes)
    {
        // The shrinker has already created this file with private permissions; writing into it
        // keeps them.
        QFile output(call.request.outputPath);
        ASSERT_TRUE(output.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(output.resize(bytes));
        output.close();
        call.answerExport({});
    }
    // The checks of an output: its length, then whether it decodes.
    void checked(double seconds, bool usable = true)
    {
        tool->open(Kind::probe)->answerProbe(fakeVideoProbe({1280, 720}, 0, seconds));
        // An output that is too short is rejected on its length alone, and then there is no decode
        // check to answer.
        if (const auto check = tool->open(Kind::usable))
            check->answerUsable(usable);
    }
    QStringList rootEntries() const
    {
        return QDir(root).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
    QString root;
    QString source;
    ManualScheduler scheduler;
    std::shared_ptr<FakeMediaTool> tool = std::make_shared<FakeMediaTool>();
    LadderVideoShrinker shrinker;
    QList<Outcome> outcomes;
    LogCapture log{"com.mirvo.app.Attachments"};
};

TEST_F(LadderVideoShrinkerTest, ASourceTooSmallWithoutAVideoOrUndecodableFails)
{
    start(sourceOf(1000, QStringLiteral("tiny.mov")));
    EXPECT_EQ(outcomes, QList{Outcome::failed()});
    EXPECT_TRUE(tool->calls.isEmpty()) << "the file is never opened";
    EXPECT_EQ(log.lines(), QStringList{"VideoShrinker: source is empty or unreadable"});

    // Three sources that open but cannot be shrunk. The first stream of a fake probe is the
    // picture: one case removes it, one marks it as cover art, which does not count as a film, and
    // one leaves it without a known codec.
    MediaProbe soundOnly = fakeVideoProbe({0, 0});
    soundOnly.streams.removeFirst();
    MediaProbe coverArt = fakeVideoProbe({600, 600});
    coverArt.streams.first().isAttachedPicture = true;
    MediaProbe undecodable = fakeVideoProbe({1920, 1080});
    undecodable.streams.first().codec.clear();
    struct Case
    {
        const char *name;
        std::expected<MediaProbe, MediaToolError> probe;
        const char *line;
    };
    for (const Case &c : {
             Case{"sound only", soundOnly, "VideoShrinker: source has no video track"},
             Case{"sound with cover art", coverArt, "VideoShrinker: source has no video track"},
             Case{"unreadable", std::unexpected(MediaToolError::failed),
                  "VideoShrinker: source has no video track"},
             Case{"a video that does not decode", undecodable,
                  "VideoShrinker: no compatible export presets for source"},
         }) {
        SCOPED_TRACE(c.name);
        start(source);
        tool->open(Kind::probe)->answerProbe(c.probe);
        // The list keeps growing over the cases, so the newest entry is the one to look at.
        EXPECT_EQ(outcomes.last(), Outcome::failed());
        EXPECT_EQ(log.lines().last(), QString::fromUtf8(c.line));
        EXPECT_EQ(tool->count(Kind::exportVideo), 0);
    }
}

TEST_F(LadderVideoShrinkerTest, AFailedRungGivesWayToTheNextWhoseFileIsTheAnswer)
{
    start(source);
    const auto first = probedSource();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->request.box, (Size{1280, 720}));
    EXPECT_EQ(first->request.fileSizeGuard, shrinkTestMax);
    const QString firstOutput = first->request.outputPath;
    EXPECT_EQ(QFileInfo(firstOutput).absolutePath(), QFileInfo(root).absoluteFilePath());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^mirvo-shrink-out-[0-9A-F]{8}-[0-9A-F]{4}-"
                                                  "[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.mp4$"))
                    .match(QFileInfo(firstOutput).fileName())
                    .hasMatch())
        << firstOutput.toStdString();
    // Checked before the export writes anything, so the file is private from the start.
    EXPECT_EQ(permissionsOf(firstOutput), mode_t(0600));

    first->answerExport(std::unexpected(MediaToolError::failed));
    // A failed rung's file is removed before the next rung's export is answered, so outputs do not
    // pile up.
    EXPECT_FALSE(QFileInfo::exists(firstOutput));
    const auto second = tool->open(Kind::exportVideo);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->request.box, (Size{960, 540}));
    EXPECT_NE(second->request.outputPath, firstOutput);
    // A smaller picture also gets a lower bit rate.
    EXPECT_LT(second->request.videoBitsPerSecond, first->request.videoBitsPerSecond);
    exported(*second, 900'000);
    checked(20);
    ASSERT_EQ(outcomes, QList{Outcome::done(second->request.outputPath)});
    // Just the accepted output is left in the folder, and the source is untouched.
    EXPECT_EQ(rootEntries(), QStringList{QFileInfo(second->request.outputPath).fileName()});
    EXPECT_TRUE(QFileInfo::exists(source));
    EXPECT_TRUE(log.lines().contains("VideoShrinker: export failed at preset 1280x720"));
}

TEST_F(LadderVideoShrinkerTest, AnOutputIsTakenOnlyWhenSmallEnoughSmallerAndWhole)
{
    struct Case
    {
        const char *name;
        qint64 bytes;
        double seconds;
        bool usable;
        bool accepted;
    };
    // The source lasts 20 seconds. An output of 19.5 passes and one of 6.78 does not, though both
    // are 1.5 MB: a size guard can stop an export early and still report success, so a small file
    // is no proof of a whole film.
    for (const Case &c : {
             Case{"exactly the largest size", shrinkTestMax, 20, true, true},
             Case{"over the largest size", shrinkTestMax + 1, 20, true, false},
             Case{"as large as the source", shrinkTestSourceBytes, 20, true, false},
             Case{"cut short by its size guard", 1'500'000, 6.78, true, false},
             Case{"half a second short", 1'500'000, 19.5, true, true},
             Case{"one that does not decode", 1'500'000, 20, false, false},
         }) {
        SCOPED_TRACE(c.name);
        outcomes.clear();
        start(source);
        const auto attempt = probedSource();
        ASSERT_TRUE(attempt);
        exported(*attempt, c.bytes);
        // An output of the wrong size is rejected without being opened, so there would be no probe
        // to answer.
        if (c.bytes <= shrinkTestMax && c.bytes < shrinkTestSourceBytes)
            checked(c.seconds, c.usable);
        if (c.accepted) {
            EXPECT_EQ(outcomes, QList{Outcome::done(attempt->request.outputPath)});
            // An accepted file stays until its receiver removes it. Left here, it would spoil the
            // empty-folder check of a later case.
            QFile::remove(attempt->request.outputPath);
            continue;
        }
        // Rejected: its file goes and the next rung tries.
        EXPECT_FALSE(QFileInfo::exists(attempt->request.outputPath));
        const auto next = tool->open(Kind::exportVideo);
        ASSERT_TRUE(next);
        EXPECT_EQ(next->request.box, (Size{960, 540}));
        EXPECT_TRUE(outcomes.isEmpty());
        // An unavailable encoder, unlike a failed export, would fail on the remaining rungs too,
        // so the ladder stops here.
        next->answerExport(std::unexpected(MediaToolError::unavailable));
        EXPECT_EQ(outcomes, QList{Outcome::failed()}) << "no encoder: the ladder ends";
        EXPECT_TRUE(rootEntries().isEmpty());
    }
}

TEST_F(LadderVideoShrinkerTest, ATimedOutAttemptEndsTheShrink)
{
    start(source);
    // 20 s of film: 120 s an attempt.
    const auto attempt = probedSource();
    // Nothing happens at 119.9 seconds; the limit acts when exactly 120 are reached.
    scheduler.advanceSeconds(119.9);
    EXPECT_TRUE(attempt->isOpen());
    scheduler.advanceSeconds(0.1);
    EXPECT_TRUE(attempt->cancelled);
    EXPECT_FALSE(QFileInfo::exists(attempt->request.outputPath));
    EXPECT_EQ(outcomes, QList{Outcome::failed()});
    EXPECT_EQ(tool->count(Kind::exportVideo), 1) << "later rungs are not tried";
    EXPECT_TRUE(log.lines().contains("VideoShrinker: preset 1280x720 timed out after 120s"));
}

TEST_F(LadderVideoShrinkerTest, TheShrinkHasTwiceTheAttemptLimitInAll)
{
    start(source);
    // 20 s of film: 240 s in all from the moment the length is known.
    auto attempt = probedSource();
    // Neither attempt reaches its own limit of 120 seconds, but together they use 239.8 of the
    // 240.
    scheduler.advanceSeconds(119.9);
    attempt->answerExport(std::unexpected(MediaToolError::failed));
    attempt = tool->open(Kind::exportVideo);
    scheduler.advanceSeconds(119.9);
    attempt->answerExport(std::unexpected(MediaToolError::failed));
    // 0.2 s left: the third rung still starts, with a second of its own.
    attempt = tool->open(Kind::exportVideo);
    ASSERT_TRUE(attempt);
    EXPECT_EQ(attempt->request.box, (Size{640, 480}));
    // This brings the total to 240.3 seconds. The attempt is still open thanks to its guaranteed
    // second, but once it fails no time is left for a fourth rung.
    scheduler.advanceSeconds(0.5);
    attempt->answerExport(std::unexpected(MediaToolError::failed));
    EXPECT_EQ(outcomes, QList{Outcome::failed()});
    EXPECT_EQ(tool->count(Kind::exportVideo), 3);
    EXPECT_TRUE(
        log.lines().contains("VideoShrinker: total time budget exhausted before preset 640x360"));
    EXPECT_EQ(log.lines().last(),
              "VideoShrinker: exhausted ladder without an acceptable result (target 1000000)");
}

TEST_F(LadderVideoShrinkerTest, CancelStopsTheExportRemovesItsOutputAndEndsAtOnce)
{
    auto progress = start(source);
    QList<double> fractions;
    int attempts = 0;
    // Connected before the source's probe is answered, because that answer starts the first
    // attempt and its signal would otherwise be missed.
    QObject::connect(progress.get(), &ShrinkProgress::progressed,
                     [&](double fraction) { fractions.append(fraction); });
    QObject::connect(progress.get(), &ShrinkProgress::attemptBegan, [&] { ++attempts; });
    const auto attempt = probedSource();
    EXPECT_EQ(attempts, 1);
    // Reports are in seconds of film: 0.01 of 20 is a share of 0.0005 and is dropped, while 5 of
    // 20 is 0.25 and is passed on.
    attempt->reportExport(0.01);
    attempt->reportExport(5);
    EXPECT_EQ(fractions, QList<double>{0.25}) << "a share of 0.001 or less is not worth telling";
    progress->cancel();
    EXPECT_TRUE(attempt->cancelled);
    EXPECT_FALSE(QFileInfo::exists(attempt->request.outputPath));
    EXPECT_EQ(outcomes, QList{Outcome::cancelled()});
    EXPECT_TRUE(progress->isFinished());

    // Cancelled while its output is being checked: the finished file goes too.
    outcomes.clear();
    progress = start(source);
    const auto late = probedSource();
    exported(*late, 900'000);
    // Answers the length check alone, which leaves the decode check open, so the cancel lands
    // between the two.
    tool->open(Kind::probe)->answerProbe(fakeVideoProbe({1280, 720}, 0, 20));
    progress->cancel();
    EXPECT_EQ(outcomes, QList{Outcome::cancelled()});
    EXPECT_TRUE(rootEntries().isEmpty());
}

TEST_F(LadderVideoShrinkerTest, ShrinksRunOneAfterAnother)
{
    start(source);
    auto second = start(source);
    auto third = start(source);
    // The two later shrinks have not touched their source yet; they wait without a probe.
    EXPECT_EQ(tool->count(Kind::probe), 1);
    EXPECT_EQ(shrinker.waitingCount(), 2);
    // One still waiting ends at once when cancelled.
    third->cancel();
    EXPECT_EQ(outcomes, QList{Outcome::cancelled()});
    EXPECT_EQ(shrinker.waitingCount(), 1);

    const auto attempt = probedSource();
    exported(*attempt, 900'000);
    checked(20);
    // The cancelled third shrink reported first, so the finished one makes two.
    EXPECT_EQ(outcomes.size(), 2);
    // The next shrink starts from the scheduler and not from within the call that ended the one
    // before.
    scheduler.runDue();
    EXPECT_EQ(tool->count(Kind::probe), 3) << "two for the first shrink, then the second's";
    EXPECT_TRUE(shrinker.isRunning());
}

// The real encoder, where a file-size guard stops an export early and still ends well.
TEST(LadderVideoShrinkerFfmpeg, NeverAnswersWithAVideoShorterThanItsSource)
{
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("clip.mp4"));
    ASSERT_TRUE(GeneratedMedia::videoClip(source, QStringLiteral("1280x720"), 20, true,
                                          QStringLiteral("2M")));
    auto tool = std::make_shared<FfmpegMediaTool>(Scheduler::main());
    LadderVideoShrinker shrinker(tool, Scheduler::main(),
                                 PrivateTemporaryRoot(folder.filePath(QStringLiteral("tmp"))));
    std::optional<VideoShrinker::Outcome> outcome;
    // At most 600,000 bytes for 20 seconds leaves 240,000 bits per second for picture and sound
    // together, which puts real pressure on the size guard.
    shrinker.shrink(source, 300'000, 600'000, std::make_shared<ShrinkProgress>(),
                    [&](VideoShrinker::Outcome done) { outcome = done; });
    // Longer than the 240 seconds a 20-second film may take in all, so the shrinker's own limit
    // ends a slow run before this wait does.
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 280'000));
    ASSERT_EQ(outcome->kind, VideoShrinker::Outcome::Kind::Done);

    std::optional<std::expected<MediaProbe, MediaToolError>> probed;
    const auto job = tool->probe(outcome->outputPath, [&](auto answer) { probed = answer; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return probed.has_value(); }, 30'000));
    ASSERT_TRUE(probed->has_value());
    // Allows the same half second of loss that the shrinker itself accepts.
    EXPECT_GE((*probed)->durationSeconds.value_or(0), 19.5);
    EXPECT_LE(QFileInfo(outcome->outputPath).size(), 600'000);
}

TEST(LadderVideoShrinkerFfmpeg, WithoutTheEncoderTheShrinkFailsWithALine)
{
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("clip.mp4"));
    ASSERT_TRUE(GeneratedMedia::videoClip(source, QStringLiteral("320x180"), 1));
    LogCapture log("com.mirvo.app.Attachments");
    // The probing program is the usual one and just the encoder's path leads nowhere, so the
    // shrink gets past the source check and fails on its first rung.
    LadderVideoShrinker shrinker(
        std::make_shared<FfmpegMediaTool>(Scheduler::main(), QStringLiteral("ffprobe"),
                                          folder.filePath(QStringLiteral("no-ffmpeg"))),
        Scheduler::main(), PrivateTemporaryRoot(folder.filePath(QStringLiteral("tmp"))));
    std::optional<VideoShrinker::Outcome> outcome;
    shrinker.shrink(source, 1000, 1'000'000, std::make_shared<ShrinkProgress>(),
                    [&](VideoShrinker::Outcome done) { outcome = done; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 30'000));
    EXPECT_EQ(*outcome, VideoShrinker::Outcome::failed());
    EXPECT_TRUE(
        log.lines().contains("VideoShrinker: preset 1280x720 failed: ffmpeg could not start"))
        << log.lines().join(u'\n').toStdString();
    // The output file prepared for that attempt has been removed again.
    EXPECT_TRUE(QDir(folder.filePath(QStringLiteral("tmp"))).isEmpty());
}

} // namespace
