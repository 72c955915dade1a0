/*
 * Opens real media files with QtMediaPlayer on the main scheduler and checks what comes back
 * through the MediaPlayer interface. Each test makes its file in a temporary folder of its own,
 * hands the path to a player and spins the event loop with qWaitFor until the awaited state shows
 * or the time limit passes. The folder is declared before the player, so the player is destroyed
 * first and the folder is removed after it.
 */
#include "GeneratedMedia.h"
#include "objects/media/video/QtMediaPlayer.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Three seconds of silence: 8 kHz, 16-bit mono PCM.
QByteArray threeSecondWave()
{
    constexpr quint32 rate = 8000;
    // Two bytes a sample at 8000 samples a second for three seconds: 48000 bytes.
    constexpr quint32 dataBytes = rate * 2 * 3;
    QByteArray wave;
    const auto le32 = [&](quint32 v) {
        const quint32 little = qToLittleEndian(v);
        wave.append(reinterpret_cast<const char *>(&little), 4);
    };
    const auto le16 = [&](quint16 v) {
        const quint16 little = qToLittleEndian(v);
        wave.append(reinterpret_cast<const char *>(&little), 2);
    };
    wave.append("RIFF");
    // A RIFF size counts what follows it: 36 bytes of headers and 48000 of samples, so 48036.
    le32(36 + dataBytes);
    wave.append("WAVEfmt ");
    le32(16);
    le16(1);
    le16(1);
    le32(rate);
    le32(rate * 2);
    le16(2);
    le16(16);
    wave.append("data");
    le32(dataBytes);
    wave.append(QByteArray(dataBytes, '\0'));
    return wave;
}

TEST(QtMediaPlayer, LoadsAWaveAndSeeksInIt)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("three.wav"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(threeSecondWave());
    file.close();

    QtMediaPlayer player(path, false, Scheduler::main());
    // The state alone is not waited for: the checks below also need a known duration.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return player.status() == MediaPlayer::Status::ready && player.duration() > 0; },
        15'000));
    EXPECT_NEAR(double(player.duration()), 3000, 50);
    EXPECT_EQ(player.timeControl(), MediaPlayer::TimeControl::paused);

    player.setPosition(1500);
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.position() == 1500; }, 5'000))
        << player.position();
}

TEST(QtMediaPlayer, APictureComesThroughItsSinkAndAReleasedFileComesBackWhereItWas)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("clip.mp4"));
    ASSERT_TRUE(GeneratedMedia::videoClip(path, QStringLiteral("320x180"), 2, false));
    QtMediaPlayer player(path, true, Scheduler::main());
    player.setMuted(true);
    int frames = 0;
    QObject::connect(&player, &MediaPlayer::videoPictureChanged, [&] { ++frames; });
    player.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames >= 3; }, 15'000)) << frames;
    ASSERT_TRUE(player.videoPicture());
    EXPECT_EQ(player.videoPicture()().size(), QSize(320, 180));
    player.pause();

    // Let go of the file and taken back, a seek asked for at once lands once it has loaded.
    player.setSource({});
    EXPECT_TRUE(player.source().isEmpty());
    player.setSource(path);
    // Asked for before the file is ready. The position must read 1200 at once and, once loaded,
    // settle within 40 ms of it.
    player.setPosition(1200);
    EXPECT_EQ(player.position(), 1200);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return player.status() == MediaPlayer::Status::ready; }, 15'000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(player.position() - 1200) <= 40; }, 5'000))
        << player.position();
}

TEST(QtMediaPlayer, AMissingFileIsNoMediaToPlay)
{
    QTemporaryDir folder;
    QtMediaPlayer player(folder.filePath(QStringLiteral("gone.wav")), false, Scheduler::main());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !player.hasMedia(); }, 15'000));
    EXPECT_EQ(player.duration(), 0);
}

} // namespace
