/*
 * Checks when floating images get views and lose them as the note scrolls, and what a running
 * gesture, a window resize or a stack resize changes about that. Most tests reload a column of
 * records, move the scroll bar and advance the fixture's scheduler by hand, which makes the delay
 * before a reconcile exact. viewOf gives null for an image that has no view at that moment. While
 * a resize pause runs, even a direct reconcile() makes no view; the end of the pause does. One
 * test uses the plain editor fixture to check the outline colour.
 */
#include "../../../editor/EditorTestSupport.h"
#include "ImageFixture.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "windows/window/NoteWindow.h"

#include <gtest/gtest.h>

namespace {

// Records of `count` images 600 pt apart, with one shared small file each.
QList<FloatingImage> columnOfImages(ImageFixture &f, int count)
{
    // Image i has its top at 40 + 600 · i, so image 5 is at 3040 and image 20 at 12,040; the
    // scroll positions in the tests are chosen to match.
    QList<FloatingImage> images;
    const QImage picture = ImageFixture::halves({60, 30});
    for (int i = 0; i < count; ++i)
        images.append(f.storedImage(picture, "PNG", "png", 40, 40 + 600.0 * i));
    return images;
}

QSet<QUuid> viewIDs(ImageFixture &f)
{
    // A set, because the comparison is about which images have views and not about their order.
    QSet<QUuid> ids;
    for (const FloatingObjectView *view : f.images().liveViews())
        ids.insert(view->objectID());
    return ids;
}

} // namespace

TEST(ImageViewportTest, OnlyImagesNearTheVisibleRectAndTheSelectedOneHaveViews)
{
    ImageFixture f;
    const QList<FloatingImage> images = columnOfImages(f, 40);
    f.images().reload(images);
    // The selection is what keeps image 0 alive: its top at 40 is far outside the margin once the
    // note is scrolled to 12,000.
    f.hosting->select(images.at(0).id);
    ASSERT_GT(textEditOf(*f.view).height(), 20'000) << "the note grows to hold every image";

    // Scrolled to the middle: the visible rect starts at 12,000.
    f.area.verticalScrollBar()->setValue(12'000);
    const double top = visibleTop(*f.view);
    ASSERT_GT(top, 11'000);
    const double bottom = top + f.area.viewport()->height();
    f.scheduler.advanceSeconds(0.02);
    // A second scroll of one step restarts the wait. 0.04 s after the first scroll but only 0.02 s
    // after this one there is still no view; 0.011 s more makes 0.031 s and passes the 0.03 s
    // delay.
    f.area.verticalScrollBar()->setValue(12'001);
    f.scheduler.advanceSeconds(0.02);
    EXPECT_EQ(f.viewOf(images.at(20).id), nullptr) << "nothing while the scrolling goes on";
    f.scheduler.advanceSeconds(0.011);
    EXPECT_NE(f.viewOf(images.at(20).id), nullptr) << "one reconcile 0.03 s after it stops";

    // Works out the expected set independently: the selected image, plus those whose frame
    // overlaps the visible rect widened by 1200 pt above and below.
    QSet<QUuid> expected{images.at(0).id};
    for (const FloatingImage &image : images) {
        const Rect frame = f.hosting->frameFor(image);
        if (frame.maxY() > top - 1200 && frame.minY() < bottom + 1200)
            expected.insert(image.id);
    }
    EXPECT_EQ(viewIDs(f), expected);
    // Guards against a match that holds only because both sets are large. The two margins span
    // 2400 pt, about four images at this spacing, and the visible rect and the selected image add
    // a few.
    EXPECT_LT(expected.size(), 8) << "a handful of the 40";
}

TEST(ImageViewportTest, ABusyViewKeepsItsFrameAndStaysWhenScrolledAway)
{
    ImageFixture f;
    const QList<FloatingImage> images = columnOfImages(f, 10);
    f.images().reload(images);
    FloatingImageView *view = f.viewOf(images.at(0).id);
    ASSERT_NE(view, nullptr);
    QWidget *viewport = textEditOf(*f.view).viewport();
    const QPointF centre(view->frame().midX(), view->frame().midY());
    QTest::mousePress(viewport, Qt::LeftButton, {}, centre.toPoint());
    QTest::mouseMove(viewport, centre.toPoint() + QPoint(0, 40));
    ASSERT_TRUE(view->isDragging());
    // Taken after the drag has begun, so it includes the live offset that the reload below must
    // not overwrite.
    const Rect live = view->frame();

    // The same image arrives with a different y in the middle of the drag. The reload must neither
    // move the view nor replace it, since the gesture still works on it.
    QList<FloatingImage> moved = images;
    moved[0].y += 300;
    f.images().reload(moved);
    f.area.verticalScrollBar()->setValue(5000);
    // 0.05 s is longer than the 0.03 s delay, so the reconcile after the scroll has had its chance
    // to drop the view.
    f.scheduler.advanceSeconds(0.05);
    EXPECT_EQ(f.viewOf(images.at(0).id), view) << "kept though far from the visible rect";
    EXPECT_EQ(view->frame(), live) << "its geometry belongs to the gesture";
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre.toPoint() + QPoint(0, 40));
}

TEST(ImageViewportTest, NoViewIsMadeDuringALiveResizeAndOneReconcileEndsThePause)
{
    // Declared before the fixture, so it is destroyed after it and outlives the editor shown in
    // it.
    NoteWindow window({100, 100, 700, 500});
    ImageFixture f;
    f.showInNoteWindow(window);
    const QList<FloatingImage> images = columnOfImages(f, 10);
    f.images().reload(images);
    // Image 5 starts without a view, so finding one at the end shows that the last reconcile made
    // it.
    ASSERT_EQ(f.viewOf(images.at(5).id), nullptr);

    window.beginHotspotResize();
    ASSERT_TRUE(window.liveResizePauseActive);
    // Brings image 5, at 3040, into view. Both ways to a reconcile are then tried, the delayed one
    // after scrolling and a direct call, and neither may make a view during the pause.
    f.area.verticalScrollBar()->setValue(3000);
    f.scheduler.advanceSeconds(0.05);
    f.images().reconcile();
    EXPECT_EQ(f.viewOf(images.at(5).id), nullptr) << "no view while the window is resized";

    window.endHotspotResize();
    EXPECT_FALSE(window.liveResizePauseActive);
    // The scheduler is not advanced here, so the reconcile has to run inside endHotspotResize()
    // itself.
    EXPECT_NE(f.viewOf(images.at(5).id), nullptr) << "the reconcile that ends the pause";
}

TEST(ImageViewportTest, ImageOutlinesFollowTheNotesTextColour)
{
    EditorFixture f;
    ImageHosting *hosting = ImageHosting::of(objectHostOf(*f.view()));
    // An even grey contains no pixel of the green searched for below, so a match cannot come from
    // the picture.
    QImage grey(40, 20, QImage::Format_RGB32);
    grey.fill(Qt::gray);
    FloatingImage image;
    image.id = QUuid::createUuid();
    image.data = ImageFixture::encoded(grey, "PNG");
    image.fileExtension = QStringLiteral("png");
    image.naturalWidth = 40;
    image.naturalHeight = 20;
    image.x = 40;
    image.y = 40;
    image.isOutlined = true;
    image.recognizedText = QString();
    FloatingRecords<FloatingImage>::reload(objectHostOf(*f.view()), {image});
    FloatingImageView *view = hosting->view(image.id);
    ASSERT_NE(view, nullptr);
    // Looks for an exact match, so at least one outline pixel must carry the pure colour; blended
    // edge pixels do not count.
    const auto drawsIn = [view](QColor colour) {
        const QImage shown = view->grab().toImage();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (QColor(shown.pixel(x, y)) == colour)
                    return true;
        return false;
    };
    // The view already exists and its record is not reloaded, so the new colour has to reach it
    // through the host's update alone.
    f.value.textColorHex = QStringLiteral("00A000");
    f.host->update(f.value);
    EXPECT_TRUE(drawsIn(QColor(0x00, 0xA0, 0x00))) << "the outline in the new colour";
}

TEST(ImageViewportTest, AStackResizePausesViewsAndItsEndReconcilesOnce)
{
    ImageFixture f;
    const QList<FloatingImage> images = columnOfImages(f, 10);
    f.images().reload(images);
    ASSERT_EQ(f.viewOf(images.at(5).id), nullptr);

    // Begins nest: two of them need two ends, and the first end leaves the pause in force.
    f.hosting->stackResizeDidBegin();
    f.hosting->stackResizeDidBegin();
    EXPECT_TRUE(f.hosting->isWindowResizePaused());
    f.area.verticalScrollBar()->setValue(3000);
    f.scheduler.advanceSeconds(0.05);
    f.images().reconcile();
    EXPECT_EQ(f.viewOf(images.at(5).id), nullptr) << "no view while the stack resizes";

    f.hosting->stackResizeDidEnd();
    EXPECT_EQ(f.viewOf(images.at(5).id), nullptr) << "the outer resize still runs";
    f.hosting->stackResizeDidEnd();
    EXPECT_FALSE(f.hosting->isWindowResizePaused());
    EXPECT_NE(f.viewOf(images.at(5).id), nullptr) << "the reconcile that ends the pause";
    f.hosting->stackResizeDidEnd();
    EXPECT_FALSE(f.hosting->isInStackResize()) << "an end without a begin does nothing";
}
