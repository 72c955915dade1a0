/*
 * Drives crop mode on a floating image by dragging the right edge's handle and ending with Return,
 * Enter, Escape, a button or a click elsewhere. A drag changes the live crop in the view, and
 * applying it passes the result to the delegate, which normally is the hosting that writes it to
 * the note's record. Crop rectangles are fractions of the whole image, so half the width is 0.5
 * whatever the displayed size. Tests that look at undo close the step first.
 */
#include "ImageFixture.h"
#include "editor/textview/MirvoTextView.h"
#include "model/appearance/AppearanceEnums.h"

#include <gtest/gtest.h>

namespace {

// Takes the place of the hosting to hear which crops a view hands over; asks nothing back.
struct CropRecordingDelegate final : FloatingImageViewDelegate
{
    // One entry for each call. An entry without a value is a reset to the whole image, which
    // differs from an empty list, where no call was made.
    QList<std::optional<Rect>> crops;

    // Only notes the crop down; the record isn't changed, so what the view does next rests on its
    // own state.
    void imageViewSetCrop(FloatingImageView &, const std::optional<Rect> &crop) override
    {
        crops.append(crop);
    }
    // The remaining overrides exist to satisfy the interface: actions do nothing and questions get
    // none or false.
    std::optional<QByteArray> imageData(const FloatingImageView &) override { return {}; }
    void imageViewDidClick(FloatingImageView &, bool) override {}
    void imageViewWillBeginGesture(FloatingImageView &) override {}
    void imageViewDidMove(FloatingImageView &, Point) override {}
    void imageViewDidResize(FloatingImageView &, Corner, double, const Rect &) override {}
    void imageViewDidRotate(FloatingImageView &, double) override {}
    void imageViewDidEnd(FloatingImageView &, FloatingImageGesture) override {}
    void imageViewBeginDragOut(FloatingImageView &) override {}
    void imageViewDidChangeLayout(FloatingImageView &) override {}
    void imageViewShowFootnote(FloatingImageView &) override {}
    void imageViewOpen(FloatingImageView &) override {}
    void imageViewCopy(FloatingImageView &) override {}
    void imageViewSaveAs(FloatingImageView &) override {}
    void imageViewToggleOutline(FloatingImageView &) override {}
    void imageViewResetRotation(FloatingImageView &) override {}
    void imageViewFlip(FloatingImageView &, bool) override {}
    void imageViewDelete(FloatingImageView &) override {}
    void imageViewSetCaption(FloatingImageView &, const std::optional<QString> &) override {}
    void imageViewSetColor(FloatingImageView &, FloatingObjectColorTheme,
                           const std::optional<QString> &, const QString &) override
    {}
    void imageViewInsertFootnote(FloatingImageView &) override {}
    void imageViewRemoveFootnote(FloatingImageView &) override {}
    bool imageHasEnabledReminder(const FloatingImageView &) const override { return false; }
    std::optional<QUuid> imageReminder(const FloatingImageView &) const override { return {}; }
    bool canOpenReminderPanel() const override { return false; }
    void imageViewOpenReminderPanel(FloatingImageView &) override {}
    void imageViewRemoveReminder(FloatingImageView &, const QUuid &) override {}
    bool isImageWorkPaused() const override { return false; }
    ImageDoubleClickAction imageDoubleClickAction() const override
    {
        return ImageDoubleClickAction::Crop;
    }
};

struct CropFixture : ImageFixture
{
    CropFixture()
    {
        // Set before the image is shown, so that the view is laid out at this width from the
        // start.
        setLayoutWidth(500);
        image = storedImage(ImageFixture::halves({400, 300}), "PNG", "png");
        cropped = show(image);
    }

    // The right edge's handle, where the live crop shows it.
    QPoint rightHandle() const
    {
        // Worked out anew at each call, because the handle moves with the live crop and a second
        // drag has to start where the first one ended.
        const Rect shown = cropped->displayedCropRect();
        return onViewport(*cropped, {shown.maxX(), shown.midY()});
    }
    void dragRightHandle(QPoint to)
    {
        QWidget *port = view->viewport();
        // Taken before the press, as the mouse move changes the crop and with it the handle's
        // place.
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
    // Crop mode makes the frame taller, so a height compared across entering or leaving it differs
    // by this amount.
    EXPECT_EQ(f.cropped->frame().height(), height + 22) << "room for the buttons";
    EXPECT_EQ(f.cropped->liveCropRect(), ImageCropGeometry::wholeImage);

    // Far past the left edge: the crop keeps 20 displayed points.
    f.dragRightHandle(f.onViewport(*f.cropped, {-100, 100}));
    const Rect full = f.cropped->fullImageRect();
    // The minimum is in displayed points while the crop is a fraction, hence the division: a
    // picture shown 400 wide would stop at 20 / 400 = 0.05.
    EXPECT_NEAR(f.cropped->liveCropRect().width(), 20 / full.width(), 1e-9);
    EXPECT_EQ(f.record().cropRect, std::nullopt) << "nothing stored while cropping";

    // Dragging to the middle gives half the width. The wider tolerance allows for the pointer
    // landing on whole pixels.
    f.dragRightHandle(f.onViewport(*f.cropped, {full.midX(), 100}));
    EXPECT_NEAR(f.cropped->liveCropRect().width(), 0.5, 0.01);
    QTest::keyClick(f.cropped, Qt::Key_Return);
    EXPECT_FALSE(f.cropped->isCroppingMode());
    ASSERT_TRUE(f.record().cropRect);
    EXPECT_NEAR(f.record().cropRect->width(), 0.5, 0.01);
    ImageFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Crop Image"));
    // The extra height for the buttons must be gone, so the view is compared with the frame the
    // hosting works out from the stored record.
    EXPECT_EQ(f.viewOf(f.image.id)->frame().height(), f.hosting->frameFor(f.record()).height())
        << "back to the record's frame";
}

TEST(ImageViewCropTest, EscapeCancelsAndAnUnchangedCropStoresNothing)
{
    CropFixture f;
    const Rect before = f.cropped->frame();
    const int steps = f.undo().stepCount();
    f.cropped->enterCropMode();
    // A real change is made first; otherwise Escape would have nothing to discard and the test
    // would prove little.
    f.dragRightHandle(f.onViewport(*f.cropped, {150, 100}));
    QTest::keyClick(f.cropped, Qt::Key_Escape);
    EXPECT_FALSE(f.cropped->isCroppingMode());
    EXPECT_EQ(f.cropped->frame(), before);
    EXPECT_FALSE(f.record().cropRect);

    f.cropped->enterCropMode();
    // The keypad's Enter applies like Return.
    QTest::keyClick(f.cropped, Qt::Key_Enter);
    f.cropped->enterCropMode();
    // The live crop is still the whole image and the record has no crop. The two count as equal,
    // so neither attempt adds an undo step.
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
    // The button's rectangle is relative to the view's frame, so the frame's corner is added to
    // get widget coordinates, which are then mapped to the viewport where the click is sent.
    const QPointF inWidget = view->frameInWidget().topLeft() + QPointF(apply.midX(), apply.midY());
    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {},
                      view->mapTo(f.view->viewport(), inWidget.toPoint()));
    EXPECT_FALSE(view->isCroppingMode());
    ImageFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Crop Image"));
}

TEST(ImageViewCropTest, OnlyACropThatChangesReachesTheDelegate)
{
    CropFixture f;
    CropRecordingDelegate recording;
    // From here on crops go to the recorder and not to the note, so the count shows exactly what
    // the view hands over.
    f.cropped->setDelegate(&recording);
    // Unchanged: Return at once, or a drag that stops at the image's own edge.
    f.cropped->enterCropMode();
    QTest::keyClick(f.cropped, Qt::Key_Return);
    f.cropped->enterCropMode();
    // Far beyond the right edge: the drag stops at the image's border, which leaves the whole
    // image selected.
    f.dragRightHandle(f.onViewport(*f.cropped, {1000, 100}));
    f.cropped->applyCrop();
    EXPECT_TRUE(recording.crops.isEmpty());

    f.cropped->enterCropMode();
    f.dragRightHandle(f.onViewport(*f.cropped, {f.cropped->fullImageRect().midX(), 100}));
    f.cropped->applyCrop();
    ASSERT_EQ(recording.crops.size(), 1);
    ASSERT_TRUE(recording.crops.at(0));
    EXPECT_NEAR(recording.crops.at(0)->width(), 0.5, 0.01);
    // The same crop again is none; back to the whole image resets it.
    f.cropped->enterCropMode();
    // The recorder stored nothing in the note, so the view itself must remember the applied crop
    // to see that this one is the same.
    f.cropped->applyCrop();
    EXPECT_EQ(recording.crops.size(), 1);
    f.cropped->enterCropMode();
    f.dragRightHandle(f.onViewport(*f.cropped, {1000, 100}));
    f.cropped->applyCrop();
    ASSERT_EQ(recording.crops.size(), 2);
    // A crop widened back to the full image is handed over as none, not as a rectangle covering
    // everything.
    EXPECT_EQ(recording.crops.at(1), std::nullopt);
    // The recorder is declared after the fixture and is destroyed first, so the view must stop
    // pointing to it before the test ends.
    f.cropped->setDelegate(f.hosting);
}
