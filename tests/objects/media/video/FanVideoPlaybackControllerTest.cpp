/*
 * Plays generated clips through the fan's playback controller and real Qt players, and checks that
 * at most one video is active. play() resumes the active video when note and video match, and
 * otherwise stops it and makes a new player; stop() leaves none active. The signal spy counts
 * changes of the active video, so pausing and resuming must not add to it. Play states arrive
 * through the event loop and are waited for, while the controller's own answers are checked at
 * once.
 */
#include "GeneratedMedia.h"
#include "model/fan/FanVideoPlaybackController.h"
#include "objects/media/video/QtMediaPlayer.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// An upper limit only: the wait ends as soon as the state is reached, so a long limit costs time
// just when a check fails.
constexpr int loadMilliseconds = 15'000;

// The fan's controller over real players, each made muted on its file and kept here too.
struct VideoFixture
{
    // The list keeps a second owner for each player, so raw pointers taken from the controller
    // stay valid after it has let the player go. The checks on a replaced or stopped player depend
    // on that.
    FanVideoPlaybackController controller{[this](const QString &path) {
        auto made = std::make_shared<QtMediaPlayer>(path, true, Scheduler::main());
        made->setMuted(true);
        players.push_back(made);
        return made;
    }};
    // Initialised after the controller, so the factory above may run only once the fixture is
    // built.
    QList<std::shared_ptr<QtMediaPlayer>> players;
    QSignalSpy changes{&controller, &FanVideoPlaybackController::activeChanged};
};

bool becomes(const MediaPlayer &player, MediaPlayer::State state)
{
    // Processes events while it waits; without them the player's state changes would not be
    // delivered.
    return QTest::qWaitFor([&] { return player.state() == state; }, loadMilliseconds);
}

const QUuid note = QUuid::createUuid();
const QUuid firstVideo = QUuid::createUuid();
const QUuid secondVideo = QUuid::createUuid();

TEST(FanVideoPlaybackControllerTest, OneVideoPlaysAtATimeAndTheSameOneIsResumed)
{
    QTemporaryDir folder;
    const QString clip = folder.filePath(QStringLiteral("clip.mp4"));
    ASSERT_TRUE(GeneratedMedia::videoClip(clip, QStringLiteral("160x90"), 3, false));
    VideoFixture video;

    video.controller.play(note, firstVideo, clip);
    ASSERT_EQ(video.players.size(), 1);
    EXPECT_EQ(video.changes.count(), 1);
    MediaPlayer *first = video.controller.player(note, firstVideo);
    ASSERT_EQ(first, video.players.at(0).get());
    // Both IDs must match: the right note with another video finds nothing, and neither does the
    // right video under another note.
    EXPECT_EQ(video.controller.player(note, secondVideo), nullptr);
    EXPECT_EQ(video.controller.player(QUuid::createUuid(), firstVideo), nullptr);
    ASSERT_TRUE(becomes(*first, MediaPlayer::State::playing));

    // Paused in place and played again: the same player goes on, whatever the path says.
    first->pause();
    ASSERT_TRUE(becomes(*first, MediaPlayer::State::paused));
    // No file of this name exists in the folder, so a player that reloaded from the path could not
    // return to playing.
    video.controller.play(note, firstVideo, folder.filePath(QStringLiteral("other.mp4")));
    EXPECT_EQ(video.players.size(), 1);
    EXPECT_EQ(video.changes.count(), 1);
    EXPECT_TRUE(becomes(*first, MediaPlayer::State::playing));

    // Another video halts the first, which lets go of its file, and takes its place.
    video.controller.play(note, secondVideo, clip);
    ASSERT_EQ(video.players.size(), 2);
    EXPECT_EQ(video.changes.count(), 2);
    // Releasing the file shows as an empty source, which is checked apart from the state because a
    // merely paused player would keep its file.
    EXPECT_TRUE(first->source().isEmpty());
    EXPECT_NE(first->state(), MediaPlayer::State::playing);
    EXPECT_EQ(video.controller.player(note, firstVideo), nullptr);
    MediaPlayer *second = video.controller.player(note, secondVideo);
    ASSERT_EQ(second, video.players.at(1).get());
    EXPECT_EQ(video.controller.active()->filePath, clip);
    EXPECT_TRUE(becomes(*second, MediaPlayer::State::playing));

    video.controller.stop();
    EXPECT_EQ(video.changes.count(), 3);
    EXPECT_FALSE(video.controller.active());
    EXPECT_TRUE(second->source().isEmpty());
    EXPECT_NE(second->state(), MediaPlayer::State::playing);

    // With nothing active, stop() changes nothing and so must not signal.
    video.controller.stop();
    EXPECT_EQ(video.changes.count(), 3);
}

TEST(FanVideoPlaybackControllerTest, AFileThatCannotPlayStillBecomesTheActiveVideo)
{
    QTemporaryDir folder;
    // Only the path is made, never the file. The failure stays with the player: the controller
    // still reports the video as active, and stop() clears it with one signal as usual.
    const QString gone = folder.filePath(QStringLiteral("gone.mp4"));
    VideoFixture video;

    video.controller.play(note, firstVideo, gone);
    EXPECT_EQ(video.changes.count(), 1);
    MediaPlayer *player = video.controller.player(note, firstVideo);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(video.controller.active()->filePath, gone);

    video.controller.stop();
    EXPECT_EQ(video.changes.count(), 2);
    EXPECT_TRUE(player->source().isEmpty());
}

} // namespace
