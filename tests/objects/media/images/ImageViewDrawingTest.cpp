#include "ImageFixture.h"
#include "TestGif.h"
#include "model/appearance/NoteLivePreviewState.h"
#include "objects/media/images/GIFAnimator.h"
#include "windows/NoteWindow.h"

#include <gtest/gtest.h>

namespace {

// The colour drawn at a point of the image's body.
QColor drawnAt(ImageFixture &f, FloatingImageView &view, Point body)
{
    const QImage shown = view.grab().toImage();
    const QPoint at = view.mapFrom(f.view->viewport(), f.onViewport(view, body));
    return QColor(shown.pixel(at * int(shown.devicePixelRatio())));
}

FloatingImage gifRecord(const QByteArray &bytes)
{
    FloatingImage image;
    image.id = QUuid::createUuid();
    image.data = bytes;
    image.fileExtension = QStringLiteral("gif");
    image.naturalWidth = 40;
    image.naturalHeight = 20;
    image.x = 100;
    image.y = 100;
    image.widthPoints = 200;
    image.recognizedText = QString();
    return image;
}

} // namespace

TEST(ImageViewDrawingTest, APictureDrawsItsCropAndItsFlipsWithinTheBody)
{
    ImageFixture f;
    // Red on the left, blue on the right.
    FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "PNG", "png");
    FloatingImageView *view = f.show(image);
    EXPECT_EQ(drawnAt(f, *view, {60, 75}), QColor(Qt::red));
    EXPECT_EQ(drawnAt(f, *view, {240, 75}), QColor(Qt::blue));

    image.isFlippedHorizontally = true;
    view = f.show(image);
    EXPECT_EQ(drawnAt(f, *view, {60, 75}), QColor(Qt::blue)) << "mirrored";

    image.isFlippedHorizontally = false;
    image.cropRect = Rect{0.5, 0, 0.5, 1};
    view = f.show(image);
    EXPECT_EQ(drawnAt(f, *view, {20, 150}), QColor(Qt::blue)) << "only the right half shows";
    EXPECT_EQ(drawnAt(f, *view, {280, 150}), QColor(Qt::blue));
}

TEST(ImageViewDrawingTest, AnimatedGIFsPlayInTheirPictureAndStillsStandInForThemWhenHidden)
{
    ImageFixture f;
    const QByteArray bytes = TestGif::animated(40, 20, {10, 10});
    FloatingImageView *view = f.show(gifRecord(bytes));
    ASSERT_NE(view->gifAnimator(), nullptr);
    EXPECT_TRUE(view->isGIFShown());
    EXPECT_EQ(drawnAt(f, *view, {100, 50}), TestGif::firstColor);
    f.scheduler.advanceSeconds(0.1);
    EXPECT_EQ(drawnAt(f, *view, {100, 50}), TestGif::secondColor);

    view->applyImageData(bytes);
    EXPECT_EQ(view->gifAnimator()->currentIndex(), 1) << "the same bytes do not start over";

    view->enterCropMode();
    EXPECT_FALSE(view->isGIFShown()) << "the crop editor shows the still picture";
    view->cancelCrop();
    EXPECT_TRUE(view->isGIFShown());
    view->setExportSnapshotMode(true);
    EXPECT_FALSE(view->isGIFShown());
    EXPECT_EQ(drawnAt(f, *view, {100, 50}), TestGif::firstColor) << "the still for a snapshot";
    view->setExportSnapshotMode(false);
    EXPECT_TRUE(view->isGIFShown());

    FloatingImageView *still = f.show(gifRecord(TestGif::animated(40, 20, QList<int>(3001, 10))));
    EXPECT_EQ(still->gifAnimator(), nullptr) << "3001 frames are a still picture";
    EXPECT_FALSE(still->image().isNull());
}

TEST(ImageViewDrawingTest, TheOpacityPreviewOfItsNoteHoldsEveryGIFStill)
{
    ImageFixture f;
    FloatingImageView *view = f.show(gifRecord(TestGif::animated(40, 20, {10, 10})));
    GIFAnimator *player = view->gifAnimator();
    ASSERT_NE(player, nullptr);
    NoteLivePreviewState::shared().setPreview(QUuid::createUuid(), 0.5, std::nullopt);
    EXPECT_FALSE(player->isPaused()) << "another note's preview";
    NoteLivePreviewState::shared().setPreview(f.noteID, 0.5, std::nullopt);
    EXPECT_TRUE(player->isPaused());
    NoteLivePreviewState::shared().setPreview(f.noteID, 0.4, std::nullopt);
    EXPECT_EQ(GIFAnimator::suspensionCount(), 1) << "one hold for the whole drag";
    NoteLivePreviewState::shared().clear();
    EXPECT_FALSE(player->isPaused());
    EXPECT_EQ(GIFAnimator::suspensionCount(), 0);
}

TEST(ImageViewDrawingTest, GIFsHoldStillWhileTheirWindowMovesOrIsResized)
{
    NoteWindow window({100, 100, 700, 500}, false);
    ImageFixture f;
    f.showInNoteWindow(window);
    FloatingImageView *view = f.show(gifRecord(TestGif::animated(40, 20, {10, 10})));
    GIFAnimator *player = view->gifAnimator();
    ASSERT_NE(player, nullptr);
    Q_EMIT window.dragDidBegin();
    EXPECT_TRUE(player->isPaused());
    window.beginHotspotResize();
    EXPECT_EQ(GIFAnimator::suspensionCount(), 2);
    Q_EMIT window.dragDidEnd();
    EXPECT_TRUE(player->isPaused()) << "the resize still holds it";
    window.endHotspotResize();
    EXPECT_FALSE(player->isPaused());
    EXPECT_EQ(GIFAnimator::suspensionCount(), 0);
}
