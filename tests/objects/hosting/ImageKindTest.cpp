/*
 * Checks how an image's record position is worked out from its view's frame. The record holds the
 * top left corner of the drawn image, while the frame may be larger, with the image and its
 * caption centred inside. One test feeds frames and measures to the calculation directly; the
 * other moves an image with the arrow keys through a slot whose views have oversized frames.
 */
#include "TestObjectViews.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/kinds/ImageKind.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

// An image view that draws its image and caption centred in a frame grown for rotation.
class MeasuringImageView final : public FloatingObjectView, public FloatingImageMeasuring
{
public:
    using FloatingObjectView::FloatingObjectView;
    FloatingImageMeasures measures;
    FloatingImageMeasures imageMeasures() const override { return measures; }
};

// Scaled to 100 wide, the 200 × 100 image is 50 high, and its caption makes the block 70 high.
constexpr FloatingImageMeasures captionedImage{
    .bodyImageWidth = 100, .naturalWidth = 200, .naturalHeight = 100, .captionAreaHeight = 20};
constexpr double rotationRoom = 200;

Rect rotatedImageFrame(const FloatingImage &record)
{
    // The image is 100 × 50 with a 20 pt caption: its centre lies 50 right and 35 below.
    return {record.x + 50 - rotationRoom / 2, record.y + 35 - rotationRoom / 2, rotationRoom,
            rotationRoom};
}

} // namespace

TEST(ImageKindTest, TheRecordIsTheCornerOfTheImageDrawnCentredWithItsCaption)
{
    // The height follows from the width: 200 × 200 / 400 = 100. The origin is then half the spare
    // room, (300 - 200) / 2 = 50 across and (200 - 100) / 2 = 50 down. With a caption of 30 the
    // latter is (200 - 130) / 2 = 35.
    const struct
    {
        FloatingImageMeasures measures;
        Point origin;
    } cases[] = {
        {{200, 400, 200, 0}, {50, 50}},  // 200 × 100 image in a 300 × 200 frame
        {{200, 400, 200, 30}, {50, 35}}, // a caption lifts the image by half its height
        {{200, 0, 200, 0}, {50, 0}},     // no natural width: a square image
    };
    for (const auto &c : cases) {
        const Point origin = floatingImageRecordOrigin({0, 0, 300, 200}, c.measures);
        EXPECT_DOUBLE_EQ(origin.x, c.origin.x);
        EXPECT_DOUBLE_EQ(origin.y, c.origin.y);
    }
}

TEST(ImageKindTest, ArrowKeysMoveTheImageItselfWhateverItsFrame)
{
    HostingFixture f;
    using Slot = FloatingKindSlot<FloatingImage, MeasuringImageView>;
    auto made = std::make_unique<Slot>(f.host().context(), floatingKindTraits<FloatingImage>());
    Slot::Adapter adapter;
    adapter.makeView = [](const FloatingImage &record) {
        auto *view = new MeasuringImageView(record.id);
        view->measures = captionedImage;
        view->setFrame(rotatedImageFrame(record));
        return view;
    };
    // Has to use the same formula as makeView, or a reload would place the image differently from
    // its first showing.
    adapter.applyFrame = [](MeasuringImageView &view, const FloatingImage &record) {
        view.setFrame(rotatedImageFrame(record));
    };
    made->setAdapter(adapter);
    // The reference is taken before the pointer is moved into the host, since made is empty
    // afterwards.
    Slot &images = *made;
    f.host().installSlot(std::move(made));
    FloatingImage image = testRecordAt<FloatingImage>(150, 150);
    images.reload({image});
    images.setSelectedID(image.id);

    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, {});
    QApplication::sendEvent(&textEditOf(*f.view), &right);
    QKeyEvent shiftDown(QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier);
    QApplication::sendEvent(&textEditOf(*f.view), &shiftDown);

    ASSERT_EQ(images.records().size(), 1);
    // An arrow moves by 1 and Shift with an arrow by 10. The frame's corner is at {100, 85}, so
    // reading the position from there would make the image jump instead of step.
    EXPECT_DOUBLE_EQ(images.records().first().x, 151);
    EXPECT_DOUBLE_EQ(images.records().first().y, 160);
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Move Image"));
}
