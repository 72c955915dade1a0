/*
 * Covers the audio state drawn over a chip and the ring that shows its progress. The overlay is a
 * snapshot taken from the playback controller for one chip id, so the tests take a new one after
 * each change. A fake player supplies the length and position, and a manual scheduler triggers the
 * progress reading. The ring is painted into an image and judged by the alpha of single pixels.
 */
#include "FakeMediaPlayer.h"
#include "library/attachments/AudioChipOverlay.h"
#include "library/attachments/GridAudioPlaybackController.h"
#include "library/attachments/ProgressRing.h"
#include "model/attachments/GridAttachmentCategory.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// The ring's alpha at `degrees` clockwise from the top, on the middle of its stroke.
int gridAudioRingAlpha(const QImage &image, double degrees, double radius)
{
    // Image y grows downwards, so sine moves right and minus cosine moves up from the centre. In a
    // 100 pixel image, 90 degrees at radius 49 lands on (99, 50).
    const double angle = degrees * std::numbers::pi / 180;
    const QPointF centre = QRectF(image.rect()).center();
    const QPoint at(int(std::lround(centre.x() + radius * std::sin(angle))),
                    int(std::lround(centre.y() - radius * std::cos(angle))));
    return qAlpha(image.pixel(at));
}

TEST(GridAudioChipOverlay, OnlyTheLoadedChipShowsPlayOrPauseAndItsProgress)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.m4a"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("audio");
    file.close();
    ManualScheduler scheduler;
    FakeMediaPlayer *player = nullptr;
    // The controller owns the player; the test keeps a plain pointer, which stays null until the
    // first toggle makes one.
    GridAudioPlaybackController playback(scheduler, [&] {
        auto made = std::make_unique<FakeMediaPlayer>();
        player = made.get();
        return made;
    });
    const QUuid chip = QUuid::createUuid();
    const QUuid other = QUuid::createUuid();
    const auto audio = GridAttachmentCategory::audio;
    const QString audioSymbol = GridAttachmentCategories::systemImage(audio);

    EXPECT_EQ(AudioChipOverlay::of(playback, chip).glyph(audio), audioSymbol);
    // With nothing loaded the controller's active id is null too, so a null chip id must not count
    // as a match.
    EXPECT_FALSE(AudioChipOverlay::of(playback, QUuid()).active);

    playback.toggle(chip, path);
    player->load(4'000);
    player->reach(1'000);
    // Moving the player is not enough, because the progress is read at intervals. After one
    // interval, 1000 of 4000 gives 0.25.
    scheduler.advanceSeconds(GridAudioPlaybackController::progressIntervalSeconds);
    const AudioChipOverlay playing = AudioChipOverlay::of(playback, chip);
    EXPECT_TRUE(playing.active);
    EXPECT_EQ(playing.glyph(audio), QStringLiteral("pause.fill"));
    EXPECT_DOUBLE_EQ(playing.progress, 0.25);
    const AudioChipOverlay elsewhere = AudioChipOverlay::of(playback, other);
    EXPECT_FALSE(elsewhere.active);
    EXPECT_EQ(elsewhere.glyph(audio), audioSymbol);

    playback.toggle(chip, path);
    EXPECT_EQ(AudioChipOverlay::of(playback, chip).glyph(audio), QStringLiteral("play.fill"));
    // A paused chip stays active and keeps its progress; only the glyph changes.
    EXPECT_DOUBLE_EQ(AudioChipOverlay::of(playback, chip).progress, 0.25);
}

TEST(GridAudioChipOverlay, TheRingLineIsFourPercentOfTheChipAndAtLeastTwo)
{
    // Four percent of 44 is 1.76 and of 39.16 about 1.57, both raised to 2. At 50 the two rules
    // meet, and at 100 the percentage wins with 4.
    const std::pair<double, double> cases[] = {{44, 2}, {39.16, 2}, {50, 2}, {100, 4}};
    for (const auto &[width, line] : cases)
        EXPECT_DOUBLE_EQ(AudioChipOverlay::ringLineWidth(width), line) << width;
}

TEST(GridAudioChipOverlay, TheRingGrowsClockwiseFromTheTopOverAFaintTrack)
{
    struct Case
    {
        // Values outside 0 to 1 are limited: 1.4 draws a full ring and -0.3 only the track. The
        // sample angles stay at least 20 degrees from the ends of an arc, where covered and
        // uncovered parts meet.
        double progress;
        // Degrees clockwise from the top that the arc covers, and ones it leaves to the track.
        QList<double> covered;
        QList<double> track;
    };
    const Case cases[] = {
        {0, {}, {45, 135, 225, 315}}, {0.25, {20, 70}, {135, 225, 315}},
        {0.5, {45, 135}, {225, 315}}, {1.4, {45, 135, 225, 315}, {}},
        {-0.3, {}, {45, 315}},
    };
    constexpr int side = 100;
    constexpr double line = 6;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.progress);
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&image);
            ProgressRing::paint(painter, QRectF(0, 0, side, side), c.progress, line, Qt::black);
        }
        // Inside the circle nothing is drawn.
        EXPECT_EQ(qAlpha(image.pixel(side / 2, side / 2)), 0);
        const double radius = side / 2.0;
        // 255 * 0.95 is 242.25, so a covered point must read 239 to 246.
        for (double degrees : c.covered)
            EXPECT_NEAR(gridAudioRingAlpha(image, degrees, radius - 1), 255 * 0.95, 4) << degrees;
        // 255 * 0.18 is 45.9, so the track must read 42 to 49, far from the range of the arc.
        for (double degrees : c.track)
            EXPECT_NEAR(gridAudioRingAlpha(image, degrees, radius - 1), 255 * 0.18, 4) << degrees;
    }
}

} // namespace
