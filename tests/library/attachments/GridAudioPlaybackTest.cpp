/*
 * Tests the controller that plays one audio attachment at a time for all chips. Most tests drive
 * it with a fake player and a manual scheduler: toggles choose the chip, the fake reports length,
 * position and status, and an advance of the clock lets the controller read the progress.
 * Announcements are checked through the log, and a counter follows the change signal. A last test
 * repeats the basic path with Qt Multimedia and real time.
 */
#include "FakeMediaPlayer.h"
#include "GeneratedMedia.h"
#include "LogCapture.h"
#include "library/attachments/GridAudioPlaybackController.h"
#include "objects/media/video/QtMediaPlayer.h"
#include "platform/time/ManualScheduler.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Category and prefix must match what the controller logs. If either differs, the helper below
// returns an empty list and the comparisons that expect texts fail.
constexpr char gridAudioCategory[] = "com.mirvo.app.Attachments";
const QString gridAudioAnnouncePrefix = QStringLiteral("audio chip announces: ");

// The announcements logged while the capture lives, without their prefix.
QStringList gridAudioAnnouncements(const LogCapture &log)
{
    QStringList texts;
    for (const QString &line : log.lines())
        if (line.startsWith(gridAudioAnnouncePrefix))
            texts.append(line.mid(gridAudioAnnouncePrefix.size()));
    return texts;
}

class GridAudioPlayback : public ::testing::Test
{
protected:
    GridAudioPlayback()
    {
        for (const QString &name : {QStringLiteral("a.m4a"), QStringLiteral("b.m4a")}) {
            QFile file(folder.filePath(name));
            // Not a fatal assertion, because those cannot be used in a constructor. The file
            // closes at the end of each pass, so its content is there before a test toggles it.
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("audio");
        }
        QObject::connect(&playback, &GridAudioPlaybackController::changed, [this] { ++changes; });
    }

    // Valid only after a first toggle, because the controller asks for a player when it needs one.
    // The first entry is enough, since that player is reused for later chips.
    FakeMediaPlayer &player() { return *made.at(0); }
    void tick(int intervals = 1)
    {
        // Advances in whole progress intervals, so one tick is enough for the controller to read
        // the position once.
        scheduler.advanceSeconds(GridAudioPlaybackController::progressIntervalSeconds * intervals);
    }

    QTemporaryDir folder;
    // Built from the folder, which therefore has to be declared before both paths.
    const QString pathA = folder.filePath(QStringLiteral("a.m4a"));
    const QString pathB = folder.filePath(QStringLiteral("b.m4a"));
    const QUuid chipA = QUuid::createUuid();
    const QUuid chipB = QUuid::createUuid();
    ManualScheduler scheduler;
    QList<FakeMediaPlayer *> made;
    // Declared after the scheduler and the list of players, which it uses, so that both outlive
    // it. The list holds plain pointers; the controller owns the player.
    GridAudioPlaybackController playback{scheduler, [this] {
                                             auto player = std::make_unique<FakeMediaPlayer>();
                                             made.append(player.get());
                                             return player;
                                         }};
    LogCapture log{QByteArray(gridAudioCategory)};
    int changes = 0;
};

TEST_F(GridAudioPlayback, ToggleOfTheLoadedChipPausesKeepingItsProgressAndResumes)
{
    playback.toggle(chipA, pathA);
    EXPECT_EQ(playback.activeChipID(), chipA);
    EXPECT_TRUE(playback.isPlaying());
    EXPECT_EQ(player().source(), pathA);
    EXPECT_EQ(player().state(), MediaPlayer::State::playing);
    player().load(10'000);
    player().reach(2'500);
    tick();
    EXPECT_DOUBLE_EQ(playback.progress(), 0.25);

    playback.toggle(chipA, pathA);
    EXPECT_EQ(playback.activeChipID(), chipA);
    EXPECT_FALSE(playback.isPlaying());
    EXPECT_EQ(player().state(), MediaPlayer::State::paused);
    // Paused, the progress is no longer read.
    player().reach(6'000);
    // Four intervals pass with the player at 6000 of 10000, and the progress must still be the
    // 0.25 from before the pause.
    tick(4);
    EXPECT_DOUBLE_EQ(playback.progress(), 0.25);

    // Resuming neither reloads nor rewinds the file.
    playback.toggle(chipA, QString());
    // The empty path does no harm here: for the chip already loaded, the toggle only resumes and
    // needs no file.
    EXPECT_TRUE(playback.isPlaying());
    EXPECT_EQ(player().state(), MediaPlayer::State::playing);
    EXPECT_EQ(player().sources, QList<QString>{pathA});
    EXPECT_TRUE(player().seeks.isEmpty());
    tick();
    // The first reading after resuming catches up with the player: 6000 of 10000.
    EXPECT_DOUBLE_EQ(playback.progress(), 0.6);
    EXPECT_EQ(gridAudioAnnouncements(log),
              (QStringList{QStringLiteral("Playing"), QStringLiteral("Paused"),
                           QStringLiteral("Playing")}));
}

TEST_F(GridAudioPlayback, ToggleOfAnotherChipStopsTheFirstSilentlyAndStartsFromTheBeginning)
{
    playback.toggle(chipA, pathA);
    player().load(10'000);
    player().reach(5'000);
    tick();
    playback.toggle(chipB, pathB);

    EXPECT_EQ(playback.activeChipID(), chipB);
    EXPECT_TRUE(playback.isPlaying());
    // Back to zero at once, without waiting for the next reading.
    EXPECT_EQ(playback.progress(), 0);
    // One player for every chip: A's file let go of, then B's loaded.
    EXPECT_EQ(made.size(), 1);
    // The empty entry is the release of the first file. It has to come before the second is
    // loaded.
    EXPECT_EQ(player().sources, (QList<QString>{pathA, QString(), pathB}));
    EXPECT_EQ(gridAudioAnnouncements(log),
              (QStringList{QStringLiteral("Playing"), QStringLiteral("Playing")}));
}

TEST_F(GridAudioPlayback, TheEndOfTheItemReturnsToIdleAndTheNextToggleStartsAgain)
{
    playback.toggle(chipA, pathA);
    player().load(1'000);
    player().reach(1'000);
    tick();
    EXPECT_DOUBLE_EQ(playback.progress(), 1);

    player().setStatus(MediaPlayer::Status::ended);
    EXPECT_TRUE(playback.activeChipID().isNull());
    EXPECT_FALSE(playback.isPlaying());
    EXPECT_EQ(playback.progress(), 0);
    EXPECT_EQ(player().sources, (QList<QString>{pathA, QString()}));
    // No progress reading may stay scheduled once nothing is loaded.
    EXPECT_EQ(scheduler.pendingCount(), 0);

    playback.toggle(chipA, pathA);
    EXPECT_EQ(playback.activeChipID(), chipA);
    EXPECT_EQ(player().source(), pathA);
    EXPECT_EQ(gridAudioAnnouncements(log),
              (QStringList{QStringLiteral("Playing"), QStringLiteral("Stopped"),
                           QStringLiteral("Playing")}));
}

TEST_F(GridAudioPlayback, AnItemThatFailsToLoadStopsSilently)
{
    playback.toggle(chipA, pathA);
    // The failure arrives after the toggle has already announced "Playing". The chip returns to
    // idle, and no "Stopped" follows.
    player().setStatus(MediaPlayer::Status::invalid);

    EXPECT_TRUE(playback.activeChipID().isNull());
    EXPECT_FALSE(playback.isPlaying());
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // Refused at once, the file is not played at all.
    playback.toggle(chipA, pathA);
    EXPECT_TRUE(playback.activeChipID().isNull());
    EXPECT_EQ(player().state(), MediaPlayer::State::paused);
    EXPECT_EQ(player().source(), QString());
    // Only the first toggle was announced. The refused one adds neither "Playing" nor "Stopped".
    EXPECT_EQ(gridAudioAnnouncements(log), QStringList{QStringLiteral("Playing")});
}

TEST_F(GridAudioPlayback, StopAnnouncesOnlyWhatItUnloadedAndOnlyWhenAsked)
{
    enum class Before { idle, playing, paused };
    struct Case
    {
        Before before;
        bool silently;
        QStringList announced;
        int changes;
    };
    const Case cases[] = {
        {Before::idle, false, {}, 0},
        {Before::playing, false, {QStringLiteral("Stopped")}, 1},
        {Before::paused, false, {QStringLiteral("Stopped")}, 1},
        {Before::playing, true, {}, 1},
    };
    for (const Case &c : cases) {
        // Packs the case into one number: the state times ten plus the silent flag, so 11 is
        // playing and silent, and 20 is paused and announced.
        SCOPED_TRACE(int(c.before) * 10 + int(c.silently));
        // Returns to idle before each case, whatever the previous one left, and comes before the
        // counter and the new capture are set up.
        playback.stop(true);
        if (c.before != Before::idle)
            playback.toggle(chipA, pathA);
        // A second toggle of the same chip pauses it.
        if (c.before == Before::paused)
            playback.toggle(chipA, pathA);
        // A capture of its own, because the fixture's log also holds the announcements of the
        // setup toggles.
        const LogCapture stopLog{QByteArray(gridAudioCategory)};
        changes = 0;
        playback.stop(c.silently);
        EXPECT_TRUE(playback.activeChipID().isNull());
        EXPECT_FALSE(playback.isPlaying());
        EXPECT_EQ(gridAudioAnnouncements(stopLog), c.announced);
        // A stop signals one change, silent or not, and none when nothing was loaded.
        EXPECT_EQ(changes, c.changes);
    }
}

TEST_F(GridAudioPlayback, AFileThatCannotBeReadLoadsNothingAfterStoppingTheCurrentOneSilently)
{
    playback.toggle(chipA, pathA);
    const QString missing = folder.filePath(QStringLiteral("gone.m4a"));
    // A missing file, a folder and an empty path are all refused. Only the first pass has
    // something to unload, which is why the sources below end with a single empty entry.
    for (const QString &path : {missing, folder.path(), QString()}) {
        SCOPED_TRACE(path.toStdString());
        playback.toggle(chipB, path);
        EXPECT_TRUE(playback.activeChipID().isNull());
        EXPECT_FALSE(playback.isPlaying());
        EXPECT_EQ(scheduler.pendingCount(), 0);
    }
    EXPECT_EQ(player().sources, (QList<QString>{pathA, QString()}));

    // A null chip id loads nothing, even with a readable file, since null is how the controller
    // says that no chip is active.
    playback.toggle(QUuid(), pathA);
    EXPECT_TRUE(playback.activeChipID().isNull());
    EXPECT_FALSE(playback.isPlaying());

    // Without a player to make, a readable file stays unplayed too.
    GridAudioPlaybackController withoutPlayer(scheduler, {});
    withoutPlayer.toggle(chipA, pathA);
    EXPECT_TRUE(withoutPlayer.activeChipID().isNull());
    EXPECT_EQ(gridAudioAnnouncements(log), QStringList{QStringLiteral("Playing")});
}

TEST_F(GridAudioPlayback, ProgressIsThePlayedFractionLimitedToOneAndZeroWhileTheLengthIsUnknown)
{
    struct Case
    {
        qint64 duration;
        qint64 position;
        double progress;
    };
    // A length of zero or less counts as unknown and gives 0, which also avoids the division. 9000
    // of 8000 would be 1.125 and is limited to 1; a negative position is raised to 0.
    const Case cases[] = {
        {0, 400, 0}, {-1, 400, 0}, {8'000, 2'000, 0.25}, {8'000, 9'000, 1}, {8'000, -50, 0},
    };
    // One toggle serves all cases: length and position change on the same loaded item, and each
    // tick reads them anew.
    playback.toggle(chipA, pathA);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.duration * 100'000 + c.position);
        player().load(c.duration);
        player().reach(c.position);
        tick();
        EXPECT_DOUBLE_EQ(playback.progress(), c.progress);
    }
}

// A real file through Qt Multimedia: its progress advances and an outside stop unloads it; a
// file that is readable but no audio never leaves a chip active. (Without an audio device the
// backend's clock stops early, so the end of the item is left to the stand-in above.)
TEST(GridAudioPlaybackMedia, ARealClipAdvancesAndStopsAndADamagedOneStopsSilently)
{
    QTemporaryDir folder;
    const QString clip = folder.filePath(QStringLiteral("tone.m4a"));
    ASSERT_TRUE(GeneratedMedia::audioClip(clip, 2));
    const QString damaged = folder.filePath(QStringLiteral("damaged.m4a"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file can be opened and read, so it passes the check that refuses missing files and
        // only the backend can reject it.
        file.write(QByteArray(4096, 'x'));
    }
    // Uses the real scheduler, because the backend plays in real time.
    GridAudioPlaybackController playback(Scheduler::main(), [] {
        return std::make_unique<QtMediaPlayer>(QString(), false, Scheduler::main());
    });
    const LogCapture log{QByteArray(gridAudioCategory)};
    const QUuid chip = QUuid::createUuid();

    playback.toggle(chip, clip);
    ASSERT_EQ(playback.activeChipID(), chip);
    // Only waits for some progress, since the exact position depends on the machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return playback.progress() > 0; }, 20'000));
    playback.stop();
    EXPECT_TRUE(playback.activeChipID().isNull());
    EXPECT_EQ(playback.progress(), 0);
    EXPECT_EQ(gridAudioAnnouncements(log),
              (QStringList{QStringLiteral("Playing"), QStringLiteral("Stopped")}));

    // The backend may refuse the file at once or after trying it: either way without "Stopped".
    playback.toggle(chip, damaged);
    // The condition is tested before any waiting, so a refusal during the toggle passes as well.
    EXPECT_TRUE(QTest::qWaitFor([&] { return playback.activeChipID().isNull(); }, 20'000));
    // Skips the two announcements of the first clip. A "Playing" may follow, depending on when the
    // backend refuses the file.
    EXPECT_FALSE(gridAudioAnnouncements(log).mid(2).contains(QStringLiteral("Stopped")));
}

} // namespace
