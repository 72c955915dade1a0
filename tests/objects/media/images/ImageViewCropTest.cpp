#include "ImageFixture.h"

#include <gtest/gtest.h>

namespace {

struct CropFixture : ImageFixture
{
    CropFixture()
    {
        setLayoutWidth(500);
        image = storedImage(ImageFixture::halves({400, 300}), "PNG", "png");
        cropped = show(image);
    }

    // The right edge's handle, where the live crop shows it.
    QPoint rightHandle() const
    {
        const Rect shown = cropped->displayedCropRect();
        return onViewport(*cropped, {shown.maxX(), shown.midY()});
    }
    void dragRightHandle(QPoint to)
    {
        QWidget *port = view->viewport();
        const QPoint from = rightHandle();
        QTest::mousePress(port, Qt::LeftButton, {}, from);
        QTest::mouseMove(port, to);
        QTest::mouseRelease(port, Qt::LeftButton, {}, to);
    }

    FloatingImage image;
    FloatingImageView *cropped = nullptr;
};

} // namespace

TEST(ImageViewCropTest, AHandleDragIsAppliedByReturnAsOneStepAndTheEdgeStopsTwentyPointsShort)
{
    CropFixture f;
    const double height = f.cropped->frame().height();
    f.cropped->enterCropMode();
    ASSERT_TRUE(f.cropped->isCroppingMode());
    EXPECT_EQ(f.cropped->frame().height(), height + 22) << "room for the buttons";
    EXPECT_EQ(f.cropped->liveCropRect(), ImageCropGeometry::wholeImage);

    // Far past the left edge: the crop keeps 20 displayed points.
    f.dragRightHandle(f.onViewport(*f.cropped, {-100, 100}));
    const Rect full = f.cropped->fullImageRect();
    EXPECT_NEAR(f.cropped->liveCropRect().width(), 20 / full.width(), 1e-9);
    EXPECT_EQ(f.record().cropRect, std::nullopt) << "nothing stored while cropping";

    f.dragRightHandle(f.onViewport(*f.cropped, {full.midX(), 100}));
    EXPECT_NEAR(f.cropped->liveCropRect().width(), 0.5, 0.01);
    QTest::keyClick(f.cropped, Qt::Key_Return);
    EXPECT_FALSE(f.cropped->isCroppingMode());
    ASSERT_TRUE(f.record().cropRect);
    EXPECT_NEAR(f.record().cropRect->width(), 0.5, 0.01);
    ImageFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Crop Image"));
    EXPECT_EQ(f.viewOf(f.image.id)->frame().height(), f.hosting->frameFor(f.record()).height())
        << "back to the record's frame";
}

TEST(ImageViewCropTest, EscapeCancelsAndAnUnchangedCropStoresNothing)
{
    CropFixture f;
    const Rect before = f.cropped->frame();
    const int steps = f.undo().stepCount();
    f.cropped->enterCropMode();
    f.dragRightHandle(f.onViewport(*f.cropped, {150, 100}));
    QTest::keyClick(f.cropped, Qt::Key_Escape);
    EXPECT_FALSE(f.cropped->isCroppingMode());
    EXPECT_EQ(f.cropped->frame(), before);
    EXPECT_FALSE(f.record().cropRect);

    f.cropped->enterCropMode();
    QTest::keyClick(f.cropped, Qt::Key_Enter);
    f.cropped->enterCropMode();
    f.cropped->applyCrop();
    ImageFixture::endUndoStep();
    EXPECT_EQ(f.undo().stepCount(), steps) << "the whole image, as before";
}

TEST(ImageViewCropTest, APressOutsideTheEditorAppliesTheCropFirst)
{
    CropFixture f;
    f.cropped->enterCropMode();
    f.dragRightHandle(f.onViewport(*f.cropped, {150, 100}));
    // On the note's text, well away from the image.
    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, QPoint(20, 450));
    EXPECT_FALSE(f.cropped->isCroppingMode());
    ASSERT_TRUE(f.record().cropRect);

    // The apply button under the picture.
    FloatingImageView *view = f.viewOf(f.image.id);
    view->enterCropMode();
    f.dragRightHandle(f.onViewport(*view, {100, 100}));
    const Rect apply = view->cropButtonRects().apply;
    const QPointF inWidget = view->frameInWidget().topLeft() + QPointF(apply.midX(), apply.midY());
    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {},
                      view->mapTo(f.view->viewport(), inWidget.toPoint()));
    EXPECT_FALSE(view->isCroppingMode());
    ImageFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Crop Image"));
}
