/*
 * Checks when a playing video is paused, lets go of its file and comes back, as its note is
 * scrolled, faded or hidden. Going out of sight pauses the player and schedules the release of its
 * file 30 seconds later, and coming back cancels that or loads the file again at the saved place.
 * A separate player window suspends these rules while it is open. Time is moved by a scheduler the
 * tests advance, and fake players and tools record what they are asked to do. The last test covers
 * the still picture used for exports.
 */
#include "VideoViewFixture.h"
#include "objects/media/video/VideoPlayerWindow.h"

#include <QtWidgets/QScrollBar>

namespace {

using Kind = FakeMediaTool::Call::Kind;

// A video near the top of a note long enough to scroll it out of sight.
class VideoPlaybackTest : public VideoViewFixture
{
protected:
    VideoPlaybackTest()
    {
        video = clip(false);
        FloatingVideo low = clip(true);
        // This far down it makes the note tall enough to scroll the first video out of sight.
        low.y = 3000;
        videos().reload({video, low});
        QApplication::processEvents();
        player = playerOf(video);
        // The tests start from a player that is already playing.
        player->play();
    }
    FloatingVideoView &made() const { return *viewOf(video); }
    void scrollTo(int y)
    {
        // The events are processed so that the view has heard of the scroll before anything is
        // checked.
        area.verticalScrollBar()->setValue(y);
        QApplication::processEvents();
    }

    FloatingVideo video;
    QPointer<FakeMediaPlayer> player;
};

TEST_F(VideoPlaybackTest, OutOfSightItPausesAndWithin30SecondsComesBackAsItWas)
{
    // A scroll bar holds its value to its maximum, so in too short a note the scroll below would
    // stop early and leave the video in sight.
    ASSERT_GT(area.verticalScrollBar()->maximum(), 1000);
    scrollTo(1500);
    EXPECT_EQ(player->state(), MediaPlayer::State::paused);
    EXPECT_TRUE(made().didPauseForOffscreen());
    EXPECT_TRUE(made().isItemReleaseScheduled());
    // One second short of the release.
    scheduler.advanceSeconds(29);
    scrollTo(0);
    EXPECT_EQ(player->state(), MediaPlayer::State::playing);
    EXPECT_TRUE(player->sources.isEmpty()) << "the file was never let go";
    EXPECT_FALSE(made().isItemReleaseScheduled());
}

TEST_F(VideoPlaybackTest, After30SecondsTheFileGoesAndReturnsAtItsPlace)
{
    player->reach(12'500);
    scrollTo(1500);
    scheduler.advanceSeconds(30);
    // The list holds the sources set since the start, and an empty path means the file was let go.
    EXPECT_EQ(player->sources, QList<QString>{QString()});
    EXPECT_EQ(made().savedPosition(), 12'500);
    EXPECT_EQ(made().player(), player) << "the player itself stays";
    scrollTo(0);
    EXPECT_EQ(player->sources, (QList<QString>{QString(), mediaPath(video)}));
    // The seek has to be asked for again because the player lost its place with the file.
    EXPECT_EQ(player->seeks.last(), 12'500);
    EXPECT_EQ(player->state(), MediaPlayer::State::playing);
    EXPECT_FALSE(made().savedPosition());
}

TEST_F(VideoPlaybackTest, AVideoTheUserPausedStaysPaused)
{
    // Only a pause made by the view itself is undone on return, so it must not claim this one.
    player->pause();
    scrollTo(1500);
    scrollTo(0);
    EXPECT_EQ(player->state(), MediaPlayer::State::paused);
    EXPECT_FALSE(made().didPauseForOffscreen());
}

TEST_F(VideoPlaybackTest, AWindowAsFaintAs5PercentHidesIt)
{
    // The limit itself, 0.05, counts as hidden and 0.06 does not. The second round also shows that
    // playback resumes.
    for (const auto &[opacity, hidden] : {std::pair{0.05, true}, {0.06, false}}) {
        SCOPED_TRACE(opacity);
        area.setWindowOpacity(opacity);
        // The note's fade is looked at one turn later.
        scheduler.runDue();
        EXPECT_EQ(made().isHiddenFromView(), hidden);
        EXPECT_EQ(player->state(),
                  hidden ? MediaPlayer::State::paused : MediaPlayer::State::playing);
    }
    // Hiding the window takes effect without waiting for a turn of the scheduler.
    area.hide();
    EXPECT_EQ(player->state(), MediaPlayer::State::paused);
}

TEST_F(VideoPlaybackTest, ItsPlayerWindowKeepsPlayingWhateverTheNoteDoes)
{
    made().presentPlayerWindow(false);
    ASSERT_TRUE(made().isPresentingPlayerWindow());
    scrollTo(1500);
    area.setWindowOpacity(0);
    scheduler.runDue();
    // Twice the 30 seconds after which a hidden video would lose its file.
    scheduler.advanceSeconds(60);
    EXPECT_EQ(player->state(), MediaPlayer::State::playing);
    EXPECT_TRUE(player->sources.isEmpty());
    // Closed, the view counts as hidden again at once.
    made().playerWindow()->close();
    EXPECT_FALSE(made().isPresentingPlayerWindow());
    EXPECT_EQ(player->state(), MediaPlayer::State::paused);
    area.setWindowOpacity(1);
}

TEST_F(VideoPlaybackTest, AnExportPosterIsMadeOnlyForAPictureStillShown)
{
    int ready = 0;
    made().prepareExportPoster([&] { ++ready; });
    const auto poster = tool->open(Kind::poster);
    ASSERT_TRUE(poster);
    // Twice the picture's larger side, held to 320 ... 1600.
    EXPECT_EQ(poster->longestSide, 720);
    QImage still(64, 36, QImage::Format_RGB32);
    still.fill(Qt::green);
    poster->answerPoster(still);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(made().exportPoster().size(), QSize(64, 36));
    made().setRenderingExportSnapshot(true);
    // A green pixel in the middle of the media area shows that the poster was painted there.
    const QImage shot = made().grab().toImage();
    EXPECT_EQ(shot.pixelColor(made().mediaRect().center().toPoint()), QColor(Qt::green));
    made().setRenderingExportSnapshot(false);

    // A poster asked for before the file changed is not this file's.
    made().prepareExportPoster([&] { ++ready; });
    FloatingVideo other = video;
    other.fileExtension = QStringLiteral("mov");
    writeFile(other, QByteArray(16, 'o'));
    // The path changes while the second request is still open, so its 8 by 8 answer is dropped and
    // the size stays 64 by 36.
    made().setMediaPath(mediaPath(other));
    tool->open(Kind::poster)->answerPoster(QImage(8, 8, QImage::Format_RGB32));
    EXPECT_EQ(made().exportPoster().size(), QSize(64, 36));

    // Audio and missing files get none, at once.
    const FloatingVideo audio = stored(1);
    viewOf(audio)->prepareExportPoster([&] { ++ready; });
    // One call for each request: the poster, the outdated one and the audio. An export waiting for
    // these calls is not left hanging when there is no picture to use.
    EXPECT_EQ(ready, 3);
    EXPECT_TRUE(viewOf(audio)->exportPoster().isNull());
    // The audio request never reached the tool.
    EXPECT_EQ(tool->count(Kind::poster), 2);
}

} // namespace
