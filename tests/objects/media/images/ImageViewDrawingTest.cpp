/*
 * Reads colours out of grabbed pictures of a view to check what it paints: crops, flips, GIF
 * frames, outlines, handles, badges and the placeholder. Most points are given in the picture's
 * body and mapped to the grabbed pixels by the helpers below. GIFs move on only when a test
 * advances the scheduler and then delivers the decoded frames. The count of holds on GIFs and the
 * live preview state are shared by the whole process, so a test that takes a hold also ends it.
 */
#include "ImageFixture.h"
#include "TestGif.h"
#include "model/appearance/NoteLivePreviewState.h"
#include "objects/media/images/GIFAnimator.h"
#include "windows/window/NoteWindow.h"

#include <gtest/gtest.h>
#include <numbers>

namespace {

// The colour drawn at a point of the image's body.
QColor drawnAt(ImageFixture &f, FloatingImageView &view, Point body)
{
    const QImage shown = view.grab().toImage();
    // The body point is first placed on the text view's viewport and then brought into the image
    // view's own coordinates, which are those of the grab.
    const QPoint at = view.mapFrom(textEditOf(*f.view).viewport(), f.onViewport(view, body));
    // A grab holds device pixels: at a ratio of 2, the point (60, 75) is read at (120, 150).
    return QColor(shown.pixel(at * int(shown.devicePixelRatio())));
}

// The colour at a point of the view's own coordinates (as its handles are placed).
QColor drawnAtViewPoint(const QImage &shown, const FloatingImageView &view, Point point)
{
    // View coordinates start at the frame's top left, which need not be the widget's corner, so
    // that offset is added before scaling to device pixels.
    const QPointF inWidget = view.frameInWidget().topLeft() + QPointF(point.x, point.y);
    return QColor(shown.pixel((inWidget * shown.devicePixelRatio()).toPoint()));
}

// Whether turning the outline on changes what the view draws.
bool outlineShows(FloatingImageView &view)
{
    // The scheduler does not move between the two grabs, so a GIF cannot change frame and be taken
    // for an outline. The flag is put back as it was found.
    const bool outlined = view.isOutlined();
    view.setOutlined(false);
    const QImage without = view.grab().toImage();
    view.setOutlined(true);
    const QImage with = view.grab().toImage();
    view.setOutlined(outlined);
    return with != without;
}

FloatingImage gifRecord(const QByteArray &bytes)
{
    FloatingImage image;
    image.id = QUuid::createUuid();
    // The record carries its bytes itself, so no file is stored for it. The 40 × 20 below matches
    // the GIFs the tests make, and a width of 200 points then gives a height of 100, with the
    // middle at (100, 50).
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
    // The body is 300 × 150 and the colours meet at x = 150, so 60 and 240 lie at equal distances
    // from the seam and trade colours when flipped.
    EXPECT_EQ(drawnAt(f, *view, {60, 75}), QColor(Qt::red));
    EXPECT_EQ(drawnAt(f, *view, {240, 75}), QColor(Qt::blue));

    image.isFlippedHorizontally = true;
    view = f.show(image);
    EXPECT_EQ(drawnAt(f, *view, {60, 75}), QColor(Qt::blue)) << "mirrored";

    image.isFlippedHorizontally = false;
    // As fractions of the picture: x, y, width, height. The right half of 400 × 200 is a square,
    // so the body becomes 300 × 300 and y = 150 is now its middle rather than its lower edge.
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
    // The clock has to pass the first frame's delay of 10 hundredths of a second before the next
    // frame is delivered and can be drawn.
    f.scheduler.advanceSeconds(0.1);
    TestGif::deliverDecodedFrames();
    EXPECT_EQ(drawnAt(f, *view, {100, 50}), TestGif::secondColor);

    view->applyImageData(bytes);
    EXPECT_EQ(view->gifAnimator()->currentIndex(), 1) << "the same bytes do not start over";

    view->enterCropMode();
    EXPECT_FALSE(view->isGIFShown()) << "the crop editor shows the still picture";
    view->cancelCrop();
    EXPECT_TRUE(view->isGIFShown());
    view->setExportSnapshotMode(true);
    EXPECT_FALSE(view->isGIFShown());
    // The player is at its second frame here, so the first colour proves that the still was drawn
    // and not the frame being played.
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
    // A fresh id belongs to no note here, so this preview must leave the player running.
    NoteLivePreviewState::shared().setPreview(QUuid::createUuid(), 0.5, std::nullopt);
    EXPECT_FALSE(player->isPaused()) << "another note's preview";
    NoteLivePreviewState::shared().setPreview(f.noteID, 0.5, std::nullopt);
    EXPECT_TRUE(player->isPaused());
    // A second value for the same note must not add a second hold, or the single clear() below
    // would leave the GIF paused.
    NoteLivePreviewState::shared().setPreview(f.noteID, 0.4, std::nullopt);
    EXPECT_EQ(GIFAnimator::suspensionCount(), 1) << "one hold for the whole drag";
    // The preview state outlives the test, so it is cleared here and not left for the next one.
    NoteLivePreviewState::shared().clear();
    EXPECT_FALSE(player->isPaused());
    EXPECT_EQ(GIFAnimator::suspensionCount(), 0);
}

TEST(ImageViewDrawingTest, GIFsHoldStillWhileTheirWindowMovesOrIsResized)
{
    // A GIF added to a note in its window, and a note that has its GIF before it is put into
    // its window (as a note opens).
    for (const bool opensWithTheGIF : {false, true}) {
        SCOPED_TRACE(opensWithTheGIF ? "opened with the GIF" : "GIF added");
        NoteWindow window({100, 100, 700, 500});
        ImageFixture f;
        const FloatingImage gif = gifRecord(TestGif::animated(40, 20, {10, 10}));
        // Here the view is made while the text view has no window yet, so it has to find the
        // window's signals later.
        if (opensWithTheGIF)
            f.images().reload({gif});
        f.showInNoteWindow(window);
        FloatingImageView *view = opensWithTheGIF ? f.viewOf(gif.id) : f.show(gif);
        ASSERT_NE(view, nullptr);
        view->grab();
        GIFAnimator *player = view->gifAnimator();
        ASSERT_NE(player, nullptr);
        // The drag and the resize overlap, and each adds its own hold. The drag ends first, which
        // takes the count from 2 to 1, and the GIF plays again only at 0.
        Q_EMIT window.dragDidBegin();
        EXPECT_TRUE(player->isPaused());
        window.beginHotspotResize();
        EXPECT_EQ(GIFAnimator::suspensionCount(), 2);
        Q_EMIT window.dragDidEnd();
        EXPECT_TRUE(player->isPaused()) << "the resize still holds it";
        window.endHotspotResize();
        EXPECT_FALSE(player->isPaused());
        // The count is static and carries over to the next pass, whose check for exactly 2 relies
        // on starting from zero.
        EXPECT_EQ(GIFAnimator::suspensionCount(), 0);
    }
}

TEST(ImageViewDrawingTest, TheCropEditorDrawsNoOutlineBadgesOrHandles)
{
    ImageFixture f;
    FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "PNG", "png");
    image.cropRect = Rect{0.25, 0.25, 0.5, 0.5};
    FloatingImageView *view = f.show(image);
    // Kept as the reference for two later comparisons: the handles of a selected picture, and the
    // footnote badge after cropping ends.
    const auto unselected = view->grab().toImage();
    f.hosting->select(image.id);
    ASSERT_TRUE(view->isSelected());
    // Inside the rotation handle and each corner's handle, clear of the selection ring.
    const FloatingImageView::Layout l = view->layout();
    QList<Point> handles{{l.rotationHandleRect().midX(), l.rotationHandleRect().midY()}};
    for (const Corner corner : allCorners) {
        // The handle is centred on its corner. Moving 3 points away from the picture along both
        // axes stays within its 12-point square: the top left corner (0, 0) gives (-3, -3), the
        // bottom right one (width + 3, height + 3).
        const Rect r = l.resizeHandleRect(corner);
        const Point centre{r.midX(), r.midY()};
        const Point body = l.viewToBody(centre);
        handles.append(l.bodyToView({body.x < l.width / 2 ? body.x - 3 : body.x + 3,
                                     body.y < l.imageHeight() / 2 ? body.y - 3 : body.y + 3}));
    }
    const QImage selected = view->grab().toImage();
    // Shows first that each chosen point changes colour when the picture is selected; without this
    // the equal colours checked later would prove nothing.
    for (const Point at : handles)
        ASSERT_NE(drawnAtViewPoint(selected, *view, at), drawnAtViewPoint(unselected, *view, at));
    ASSERT_TRUE(outlineShows(*view));

    view->enterCropMode();
    const QImage cropping = view->grab().toImage();
    view->cancelCrop();
    // The crop editor is grabbed again with the picture unselected. The two crop grabs are
    // compared with each other, not with the plain picture, so whatever the editor itself draws at
    // these points cancels out.
    f.hosting->select(std::nullopt);
    view->enterCropMode();
    const QImage croppingUnselected = view->grab().toImage();
    for (const Point at : handles)
        EXPECT_EQ(drawnAtViewPoint(cropping, *view, at),
                  drawnAtViewPoint(croppingUnselected, *view, at))
            << "no handle at " << at.x << ", " << at.y;
    EXPECT_FALSE(outlineShows(*view));
    // Set while still cropping: the whole grab has to stay the same, and the badge may appear only
    // after the cancel.
    view->setFootnoteID(QUuid::createUuid());
    EXPECT_EQ(view->grab().toImage(), croppingUnselected) << "no footnote badge";
    view->cancelCrop();
    EXPECT_NE(view->grab().toImage(), unselected) << "the badge is back";
}

TEST(ImageViewDrawingTest, APlaceholderShowsItsGlyphOnlyWhenBothSidesAreAtLeast28Points)
{
    ManualScheduler scheduler;
    const struct
    {
        Size body;
        bool glyph;
    } cases[] = {{{60, 27}, false}, {{60, 28}, true}, {{27, 60}, false}, {{28, 60}, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.body.width << " x " << c.body.height);
        FloatingImage record;
        record.id = QUuid::createUuid();
        // The natural size equals the wanted body, so setting the width alone gives the right
        // height: 60 wide at 60:28 is 28 high.
        record.naturalWidth = c.body.width;
        record.naturalHeight = c.body.height;
        // Made without bytes and with no host to ask: the placeholder stays.
        FloatingImageView view(record, std::nullopt, scheduler);
        view.setBodyImageWidth(c.body.width);
        view.setFrameForBodyOrigin({40, 40});
        const QImage shown = view.grab().toImage();
        const FloatingImageView::Layout l = view.layout();
        // Within the dashed border and clear of its rounded corners, the fill alone unless the
        // glyph is drawn.
        const QColor fill = drawnAtViewPoint(shown, view, l.bodyToView({c.body.width / 2, 4}));
        bool marked = false;
        // For a body of 60 × 28 this looks at x from 11 to 49 and y from 4 to 24. One point that
        // differs from the fill is enough to count as a glyph.
        for (double y = 4; y <= c.body.height - 4; ++y)
            for (double x = 11; x <= c.body.width - 11; ++x)
                marked = marked || drawnAtViewPoint(shown, view, l.bodyToView({x, y})) != fill;
        EXPECT_EQ(marked, c.glyph);
        // Ten points outside the body is the bare background. If the fill were not painted at all,
        // the cases without a glyph would pass on an empty view.
        EXPECT_NE(fill, drawnAtViewPoint(shown, view, l.bodyToView({-10, -10})))
            << "the placeholder is filled";
    }
}

TEST(ImageViewDrawingTest, AReleasedPictureLeavesItsPlaceEmpty)
{
    ImageFixture f;
    // Two million pixels: a picture that may be let go.
    FloatingImageView *view =
        f.show(f.storedImage(ImageFixture::halves({2000, 1000}), "PNG", "png"));
    view->scheduleStaticImageRelease(true, 0);
    ASSERT_TRUE(view->isStaticImageReleased());
    // A point outside the picture gives the background colour to compare with. Each look grabs the
    // view again, so the place must also stay empty through repeated painting.
    const QColor empty = drawnAt(f, *view, {-10, -10});
    for (const Point at : {Point{150, 75}, Point{0.5, 75}, Point{20, 20}})
        EXPECT_EQ(drawnAt(f, *view, at), empty) << "no placeholder at " << at.x << ", " << at.y;
}

TEST(ImageViewDrawingTest, AnOutlinedGIFLosesItsBorderWhileCroppedAndGetsItBack)
{
    ImageFixture f;
    FloatingImage image = gifRecord(TestGif::animated(40, 20, {10, 10}));
    image.isOutlined = true;
    FloatingImageView *view = f.show(image);
    ASSERT_TRUE(view->isGIFShown());
    EXPECT_TRUE(outlineShows(*view));
    view->enterCropMode();
    EXPECT_FALSE(outlineShows(*view));
    view->cancelCrop();
    EXPECT_TRUE(outlineShows(*view)) << "after a cancel";
    // Leaves crop mode the other way, since cancelling and applying must each bring back both the
    // GIF and its border.
    view->enterCropMode();
    view->applyCrop();
    EXPECT_TRUE(view->isGIFShown());
    EXPECT_TRUE(outlineShows(*view)) << "after an apply";
}

TEST(ImageViewDrawingTest, ACroppedGIFShowsItsPartOfEveryFrameAndTurnsAboutItsBodyCentre)
{
    ImageFixture f;
    // Every frame has its bottom-right quarter in the other colour.
    FloatingImage image = gifRecord(TestGif::quartered(40, 20, {10, 10}));
    // The bottom right quarter, so the crop shows exactly the part of each frame that has the
    // other colour.
    image.cropRect = Rect{0.5, 0.5, 0.5, 0.5};
    image.caption = QStringLiteral("Caption");
    image.rotation = std::numbers::pi / 2;
    FloatingImageView *view = f.show(image);
    ASSERT_TRUE(view->isGIFShown());
    const double height = view->layout().imageHeight();
    // With more than 10 points of caption, turning about the picture's own centre instead of the
    // body's would move it by more than 5 points along both axes, past the 3-point margins sampled
    // below.
    ASSERT_GT(view->captionAreaHeight(), 10);
    // The picture's edges, its caption's side included; the caption area beside the text.
    const QList<Point> picture{{100, 3}, {3, height / 2}, {197, height / 2}, {100, height - 3}};
    const Point caption{4, height + view->captionAreaHeight() / 2};
    // The second colour comes first because the crop shows the odd quarter of each frame: the
    // first frame is mostly in the first colour, with that quarter in the second.
    for (const QColor &colour : {TestGif::secondColor, TestGif::firstColor}) {
        for (const Point at : picture)
            EXPECT_EQ(drawnAt(f, *view, at), colour) << at.x << ", " << at.y;
        EXPECT_NE(drawnAt(f, *view, caption), colour);
        f.scheduler.advanceSeconds(0.1);
        TestGif::deliverDecodedFrames();
    }
}
