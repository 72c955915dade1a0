/*
 * Exercises the audio bar as a widget on its own, against a fake player whose duration, position
 * and status are set directly and which records the seeks it receives. Data runs both ways:
 * changes in the player update the labels, the scrubber and the play button, while clicks and
 * scrubbing turn into calls on the player. The tests also cover a player without a known duration,
 * one that is detached and one destroyed while still bound.
 */
#include "FakeMediaPlayer.h"
#include "objects/media/video/FloatingAudioControlsView.h"
#include "objects/media/video/FloatingAudioIconButton.h"
#include "objects/media/video/FloatingAudioScrubber.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

namespace {

TEST(FloatingAudioControls, FormatsTimesInWholeSeconds)
{
    // Seconds round to the nearest, so 59.5 becomes a full minute. Minutes do not roll over into
    // hours: 3725 s is 62 · 60 + 5. Negative and non-finite times show as zero, and huge ones are
    // capped at 9e15 s, which is 150000000000000 minutes.
    const struct
    {
        double seconds;
        const char *shown;
    } cases[] = {
        {0, "00:00"},  {59.4, "00:59"},         {59.5, "01:00"},     {3725, "62:05"},
        {-3, "00:00"}, {std::nan(""), "00:00"}, {INFINITY, "00:00"}, {1e300, "150000000000000:00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FloatingAudioControlsView::formatAudioTime(c.seconds), c.shown) << c.seconds;
}

TEST(FloatingAudioControls, ButtonsFollowTheBarHeight)
{
    FloatingAudioControlsView bar;
    bar.show();
    // The side does not keep pace with the height: 50 gives only 28. The forward button stays 8
    // from the right edge and centred vertically, so a height of 36 puts it at (266, 5) with a
    // side of 26.
    for (const auto &[height, side] : {std::pair{36, 26}, {30, 22}, {50, 28}}) {
        bar.resize(300, height);
        EXPECT_EQ(bar.playButton()->width(), side) << height;
        EXPECT_EQ(bar.forwardButton()->geometry(),
                  QRect(300 - 8 - side, (height - side) / 2, side, side));
    }
    EXPECT_GT(bar.scrubber()->width(), 0);
    // Too narrow for the buttons and labels together, so the scrubber gives up its whole width and
    // must not go negative.
    bar.resize(120, 36);
    EXPECT_EQ(bar.scrubber()->width(), 0);
}

TEST(FloatingAudioControls, PressesOnTheBackgroundFallThrough)
{
    FloatingAudioControlsView bar;
    bar.show();
    bar.resize(300, 36);
    EXPECT_EQ(bar.hitTarget(bar.playButton()->geometry().center()), bar.playButton());
    EXPECT_EQ(bar.hitTarget(bar.scrubber()->geometry().center()), bar.scrubber());
    // A label counts as background, so a press on the time reaches whatever lies under the bar.
    EXPECT_EQ(bar.hitTarget(bar.currentTimeLabel()->geometry().center()), nullptr);
    EXPECT_EQ(bar.hitTarget(QPointF(2, 2)), nullptr);
}

TEST(FloatingAudioControls, ShowsTheBoundPlayer)
{
    FloatingAudioControlsView bar;
    bar.show();
    bar.resize(300, 36);
    FakeMediaPlayer player;
    // Attached before it is loaded, so the bar has to pick up duration and position from later
    // changes.
    bar.attachPlayer(&player);
    player.load(120'000);
    EXPECT_EQ(bar.durationLabel()->text(), "02:00");
    player.reach(30'000);
    EXPECT_EQ(bar.currentTimeLabel()->text(), "00:30");
    // The scrubber runs from 0 to 1000: 30,000 of 120,000 ms is a quarter, so 250. Following the
    // player must not seek it, or each step of playback would send it back to a rounded position.
    EXPECT_EQ(bar.scrubber()->value(), 250);
    EXPECT_TRUE(player.seeks.isEmpty());

    player.play();
    EXPECT_EQ(bar.playButton()->glyph(), "pause");
    EXPECT_EQ(bar.playButton()->accessibleName(), "Pause");

    bar.attachPlayer(nullptr);
    EXPECT_EQ(bar.currentTimeLabel()->text(), "00:00");
    EXPECT_EQ(bar.durationLabel()->text(), "00:00");
    EXPECT_EQ(bar.scrubber()->value(), 0);
    // The detached player goes on changing, and the bar must no longer listen to it.
    player.reach(60'000);
    EXPECT_EQ(bar.currentTimeLabel()->text(), "00:00");
}

TEST(FloatingAudioControls, PlayPauseSkipAndScrub)
{
    FloatingAudioControlsView bar;
    bar.show();
    bar.resize(300, 36);
    FakeMediaPlayer player;
    player.load(60'000);
    bar.attachPlayer(&player);

    QTest::mouseClick(bar.playButton(), Qt::LeftButton);
    EXPECT_EQ(player.state(), MediaPlayer::State::playing);
    // Waiting for data counts as playing, so the press pauses.
    player.setStatus(MediaPlayer::Status::buffering);
    EXPECT_EQ(bar.playButton()->glyph(), "pause");
    bar.togglePlayback();
    EXPECT_EQ(player.state(), MediaPlayer::State::paused);

    // A skip adds 15 s, which would give 65,000 ms; it stops at the duration of 60,000.
    player.reach(50'000);
    QTest::mouseClick(bar.forwardButton(), Qt::LeftButton);
    EXPECT_EQ(player.position(), 60'000);

    // At the end, play starts from the beginning.
    player.setStatus(MediaPlayer::Status::ready);
    // 50 ms before the end already counts as the end, so play seeks to 0 instead of playing out
    // the remainder.
    player.reach(59'950);
    bar.togglePlayback();
    EXPECT_EQ(player.seeks.last(), 0);
    EXPECT_EQ(player.state(), MediaPlayer::State::playing);

    // A value set from outside is a scrub and does seek: 500 of 1000 is half of 60,000 ms.
    bar.scrubber()->setValue(500);
    EXPECT_EQ(player.seeks.last(), 30'000);
}

TEST(FloatingAudioControls, AnIndefiniteDurationNeitherShowsNorScrubs)
{
    FloatingAudioControlsView bar;
    bar.show();
    bar.resize(300, 36);
    FakeMediaPlayer player;
    // A duration of 0 means that the length is unknown. A scrubber value then has no time to stand
    // for, so no seek is sent, but skipping still works and has no end to stop at: 20,000 +
    // 15,000.
    player.load(0);
    bar.attachPlayer(&player);
    player.reach(20'000);
    EXPECT_EQ(bar.durationLabel()->text(), "00:00");
    EXPECT_EQ(bar.scrubber()->value(), 0);
    bar.scrubber()->setValue(500);
    EXPECT_TRUE(player.seeks.isEmpty());
    bar.skipForward();
    EXPECT_EQ(player.position(), 35'000);
    bar.togglePlayback();
    EXPECT_EQ(player.state(), MediaPlayer::State::playing);
}

TEST(FloatingAudioControls, WithoutAPlayerNothingHappens)
{
    FloatingAudioControlsView bar;
    bar.show();
    bar.resize(300, 36);
    {
        // Destroyed at the end of the block while still attached. The bar must forget it by
        // itself, or the calls below would reach a dead object.
        FakeMediaPlayer player;
        bar.attachPlayer(&player);
    }
    EXPECT_EQ(bar.player(), nullptr);
    bar.togglePlayback();
    bar.skipForward();
    bar.scrub();
}

} // namespace
