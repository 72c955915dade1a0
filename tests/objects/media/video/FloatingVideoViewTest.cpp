/*
 * Checks the floating video view against a fake media tool and fake players. Reloading records
 * creates or updates views; a view whose file exists gets a player, and for a picture also a
 * probe, which stays pending until the test answers it. The answer sets the rotation and, for a
 * record not measured yet, the stored size. The tests follow this path through file changes, late
 * files, newer records, colour changes and teardown, and end with the pixels painted.
 */
#include "VideoViewFixture.h"
#include "objects/color/ObjectColorController.h"
#include "objects/media/video/FloatingAudioControlsView.h"
#include "objects/media/video/VideoPlaybackControls.h"

#include <QtGui/QPainter>

namespace {

using FloatingVideoViewTest = VideoViewFixture;
using Kind = FakeMediaTool::Call::Kind;

TEST_F(FloatingVideoViewTest, ANewRecordShowsItsKindAndNeverASizeBelowOne)
{
    FloatingVideo video = clip(false);
    video.naturalWidth = 0;
    video.naturalHeight = 0;
    FloatingVideo audio = clip(true);
    videos().reload({video, audio});
    const FloatingVideoView &picture = *viewOf(video);
    EXPECT_EQ(picture.naturalWidth(), 1);
    EXPECT_EQ(picture.naturalHeight(), 1);
    EXPECT_EQ(picture.audioControls(), nullptr);
    // The playback controls must work on the same player as the view, or they would show and steer
    // something else.
    EXPECT_EQ(picture.controls().player(), picture.player());

    const FloatingVideoView &bar = *viewOf(audio);
    ASSERT_NE(bar.audioControls(), nullptr);
    EXPECT_EQ(bar.audioControls()->player(), bar.player());
    EXPECT_EQ(pictures, (QList<bool>{true, false}));
    // Only a picture is measured and turned.
    EXPECT_EQ(tool->count(Kind::probe), 1);
    EXPECT_EQ(tool->calls[0]->path, mediaPath(video));
}

TEST_F(FloatingVideoViewTest, AnUnmeasuredVideoTakesItsUprightSizeWithoutAStep)
{
    // 640 × 360 is the size of a record not measured yet, which the probe may replace. The second
    // record keeps the size it came with.
    FloatingVideo video = clip(false);
    video.naturalWidth = 640;
    video.naturalHeight = 360;
    FloatingVideo measured = clip(false);
    videos().reload({video, measured});
    ASSERT_EQ(tool->count(Kind::probe), 2);
    // The recording is stored 1920 × 1080 and shown turned by a quarter.
    tool->calls[0]->answerProbe(fakeVideoProbe({1920, 1080}, 90));
    // This probe reports 1280 × 720, which differs from the stored 1920, so the check below would
    // catch an overwrite. In the first answer the quarter turn swaps the sides: 1920 × 1080
    // becomes 1080 × 1920.
    tool->calls[1]->answerProbe(fakeVideoProbe({1280, 720}, 180));
    EXPECT_EQ(stored(0).naturalWidth, 1080);
    EXPECT_EQ(stored(0).naturalHeight, 1920);
    EXPECT_EQ(viewOf(video)->naturalHeight(), 1920);
    EXPECT_EQ(viewOf(video)->clockwiseRotation(), 90);
    EXPECT_EQ(viewOf(video)->frame(), hosting().frameFor(stored(0)));
    // A record that already holds a size keeps it, but its picture is still turned.
    EXPECT_EQ(stored(1).naturalWidth, 1920);
    EXPECT_EQ(viewOf(measured)->clockwiseRotation(), 180);
    // Measuring writes to the record but is no edit by the user, so there must be nothing to undo.
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(FloatingVideoViewTest, TheSameFileKeepsThePlayerAndItsPlace)
{
    const FloatingVideo video = clip(false);
    videos().reload({video});
    FakeMediaPlayer *player = playerOf(video);
    // The position is a marker: a player that was replaced or loaded again would not still be at
    // 4000.
    player->setPosition(4000);
    videos().reconcile();
    EXPECT_EQ(playerOf(video), player);
    // The list holds only files given to the player later, not the one it was made with, so empty
    // means that nothing was reloaded.
    EXPECT_TRUE(player->sources.isEmpty());
    EXPECT_EQ(player->position(), 4000);

    // Another file: the same player takes it from its start.
    FloatingVideo moved = video;
    // The ID stays the same and only the extension changes, which gives another path. The file is
    // written before the reload so that it is found at once.
    moved.fileExtension = QStringLiteral("mov");
    writeFile(moved, QByteArray(64, 'm'));
    videos().reload({moved});
    EXPECT_EQ(playerOf(moved), player);
    EXPECT_EQ(player->sources, QList<QString>{mediaPath(moved)});
    EXPECT_EQ(tool->count(Kind::probe), 2);
}

TEST_F(FloatingVideoViewTest, AFileThatArrivesLaterIsLoadedAndMeasured)
{
    // The second argument leaves the file unwritten. The record still gets a view, marked as
    // missing its media, with no player and no probe.
    FloatingVideo video = clip(false, false);
    video.naturalWidth = 640;
    video.naturalHeight = 360;
    videos().reload({video});
    FloatingVideoView &made = *viewOf(video);
    EXPECT_TRUE(made.isMediaMissing());
    EXPECT_EQ(made.player(), nullptr);
    EXPECT_EQ(tool->count(Kind::probe), 0);

    writeFile(video, QByteArray(64, 'v'));
    // The next look for it finds it: a reconcile, or the view being seen again.
    made.updatePlaybackForVisibility();
    EXPECT_FALSE(made.isMediaMissing());
    EXPECT_NE(made.player(), nullptr);
    EXPECT_EQ(tool->count(Kind::probe), 1);
}

TEST_F(FloatingVideoViewTest, NewerRecordsMoveTheSizeOnlyBeyondHalfAPoint)
{
    FloatingVideo video = clip(false);
    videos().reload({video});
    FloatingVideo nudged = video;
    // A difference of exactly 0.5 leaves the view's size at 1920, while the rest of the record,
    // such as the caption, is taken over.
    nudged.naturalWidth += 0.5;
    nudged.caption = QStringLiteral("Dawn");
    videos().reload({nudged});
    FloatingVideoView &made = *viewOf(video);
    EXPECT_EQ(made.naturalWidth(), 1920);
    EXPECT_EQ(made.record().caption, "Dawn");
    // Only 0.5 more than the previous record but 1 more than the size the view holds. The
    // comparison has to be with the view's size, or small steps could add up unnoticed.
    nudged.naturalWidth = 1921;
    videos().reload({nudged});
    EXPECT_EQ(made.naturalWidth(), 1921);
}

TEST_F(FloatingVideoViewTest, AColourChangeIsOneStepAndTearingDownTwiceIsHarmless)
{
    const FloatingVideo video = clip(false);
    videos().reload({video});
    FloatingVideoView &made = *viewOf(video);
    made.colorController()->themeSelected(QStringLiteral("teal"));
    // Closes the open undo step, so that the stored colour and the name of the action can be read.
    endHostingUndoStep();
    EXPECT_EQ(stored().colorTheme, FloatingObjectColorTheme::teal);
    EXPECT_EQ(undo().undoActionName(), "Change Video Color");
    EXPECT_TRUE(made.overrideColor().has_value());

    // The second call meets a view that has already given up its player and path, and must leave
    // it as it is.
    made.tearDown();
    made.tearDown();
    EXPECT_EQ(made.player(), nullptr);
    EXPECT_TRUE(made.mediaPath().isEmpty());
    // Given its file again, it plays again.
    videos().reconcile();
    EXPECT_NE(made.player(), nullptr);
}

TEST_F(FloatingVideoViewTest, ThePictureIsPaintedUprightFromThePlayersFrames)
{
    // The record already has the upright size, 100 × 200, while the frames arrive as 200 × 100;
    // only the probe's 90° connects the two.
    FloatingVideo video = clip(false);
    video.naturalWidth = 100;
    video.naturalHeight = 200;
    video.widthPoints = 200;
    videos().reload({video});
    FloatingVideoView &made = *viewOf(video);
    tool->calls[0]->answerProbe(fakeVideoProbe({200, 100}, 90));
    // Stored wide: red on its left half, blue on its right.
    QImage stored(200, 100, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    // The temporary painter ends with this statement, so the image is complete before it is handed
    // to the player.
    QPainter(&stored).fillRect(0, 0, 100, 100, Qt::red);
    playerOf(video)->showFrame(stored);
    // Playing and not hovered: the picture alone.
    playerOf(video)->play();
    const QImage shot = made.grab().toImage();
    const QRectF media = made.mediaRect();
    // Turned a quarter clockwise, the left half comes on top.
    const QColor top =
        shot.pixelColor(media.center().toPoint() - QPoint(0, int(media.height() / 4)));
    const QColor bottom =
        shot.pixelColor(media.center().toPoint() + QPoint(0, int(media.height() / 4)));
    // A threshold instead of an exact colour leaves room for scaling, yet still tells the halves
    // apart, since pure red has no blue and pure blue no red.
    EXPECT_GT(top.red(), 200) << top.name().toStdString();
    EXPECT_GT(bottom.blue(), 200) << bottom.name().toStdString();
}

} // namespace
