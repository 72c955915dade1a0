/*
 * Drags a text box that links its contents and follows the image and video lying on it. The
 * fixture loads one record of each kind, and the tests compare two things that may differ during a
 * drag: the frame of the view and the position in the record. Views move at once, records follow
 * at the release, and the host's set of in-flight ids marks which views must not be put back
 * meanwhile.
 */
#include "../text/TextBoxFixture.h"
#include "objects/media/images/ImageHosting.h"
#include "objects/media/video/VideoHosting.h"

#include <gtest/gtest.h>

namespace {

// An image and a video lying inside a linking text box: dragging the box carries them.
struct LinkedMediaFixture : TextBoxFixture
{
    LinkedMediaFixture()
    {
        box.linksContents = true;
        add({box});
        image.id = QUuid::createUuid();
        image.fileExtension = QStringLiteral("png");
        image.naturalWidth = 100;
        image.naturalHeight = 50;
        image.widthPoints = 100;
        // With the box placed at (40, 40), the image spans x 80 to 180 and y 80 to 130 before
        // margins, which leaves the press point (200, 300) free.
        image.x = 80;
        image.y = 80;
        // Read already, so no recognition runs behind the test's back.
        image.recognizedText = QString();
        images().slot().reload({image});
        video.id = QUuid::createUuid();
        video.fileExtension = QStringLiteral("mp4");
        video.filename = QStringLiteral("Harbour.mp4");
        video.naturalWidth = 1920;
        video.naturalHeight = 1080;
        video.widthPoints = 180;
        video.x = 300;
        video.y = 80;
        videos().slot().reload({video});
    }

    ImageHosting &images() const { return *ImageHosting::of(host()); }
    VideoHosting &videos() const { return *VideoHosting::of(host()); }
    // Dereferences the view unchecked, so the image must be loaded and have a view at the time of
    // the call.
    Rect imageFrame() const { return images().slot().view(image.id)->frame(); }
    Rect videoFrame() const { return videos().slot().view(video.id)->frame(); }
    Point imagePosition() const
    {
        const FloatingImage &stored = images().slot().records().first();
        return {stored.x, stored.y};
    }
    Point videoPosition() const
    {
        const FloatingVideo &stored = videos().slot().records().first();
        return {stored.x, stored.y};
    }

    FloatingTextBox box = boxAt(40, 40, 500, 300);
    FloatingImage image;
    FloatingVideo video;
};

Rect shifted(const Rect &frame, double dx, double dy)
{
    return {frame.minX() + dx, frame.minY() + dy, frame.width(), frame.height()};
}

} // namespace

TEST(MediaLinkedDragTest, CarriedMediaKeepTheFramesTheDragGaveThemUntilItCommits)
{
    LinkedMediaFixture f;
    const Rect imageStart = f.imageFrame();
    const Rect videoStart = f.videoFrame();
    // A point of the box's body clear of both objects.
    const QPointF from(200, 300);
    f.press(from);
    // Each move is measured from the press point: (7.5, 10), (15, 20), (22.5, 30), (30, 40). The
    // views must end 30 and 40 away, not at the sum of these offsets.
    for (int step = 1; step <= 4; ++step)
        f.moveTo(from + QPointF(30, 40) * step / 4);
    ASSERT_TRUE(f.viewOf(f.box.id)->isDragging());
    EXPECT_EQ(f.host().linkedDragInFlightIDs(), (QSet<QUuid>{f.image.id, f.video.id}));
    EXPECT_EQ(f.imageFrame(), shifted(imageStart, 30, 40));
    EXPECT_EQ(f.videoFrame(), shifted(videoStart, 30, 40));

    // Layout passes and scrolling reconcile every kind while the box is still held; the
    // records have not moved, yet the carried views stay with the box.
    f.host().reconcileAll();
    EXPECT_EQ(f.imageFrame(), shifted(imageStart, 30, 40));
    EXPECT_EQ(f.videoFrame(), shifted(videoStart, 30, 40));
    EXPECT_EQ(f.imagePosition(), (Point{80, 80}));
    EXPECT_EQ(f.videoPosition(), (Point{300, 80}));

    f.release(from + QPointF(30, 40));
    // Closes the undo step, so that the name and the undo below cover the whole drag.
    f.endUndoStep();
    EXPECT_TRUE(f.host().linkedDragInFlightIDs().isEmpty());
    // The release adds the drag to both records: 80 + 30 and 80 + 40 here, 300 + 30 and 80 + 40
    // for the video.
    EXPECT_EQ(f.imagePosition(), (Point{110, 120}));
    EXPECT_EQ(f.videoPosition(), (Point{330, 120}));
    EXPECT_EQ(f.imageFrame(), shifted(imageStart, 30, 40));
    EXPECT_EQ(f.videoFrame(), shifted(videoStart, 30, 40));
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Move Text Box"));

    // Once committed the frames follow their records again.
    f.undo().undo();
    // One undo brings back both carried objects, since their moves belong to the box's step.
    EXPECT_EQ(f.imageFrame(), imageStart);
    EXPECT_EQ(f.videoFrame(), videoStart);
}

TEST(MediaLinkedDragTest, AnImageCarriedByADragKeepsItsViewFarFromTheVisibleText)
{
    LinkedMediaFixture f;
    FloatingImage far = f.image;
    far.id = QUuid::createUuid();
    // Far below the visible text, so by position alone this image gets no view.
    far.y = 20'000;
    const QList<FloatingImage> both{f.image, far};
    EXPECT_EQ(f.images().imagesInViewport(both).size(), 1);
    // Sets the in-flight ids directly, without a drag, to show that membership in the set is
    // enough to keep the view.
    f.host().setLinkedDragInFlightIDs({far.id});
    EXPECT_EQ(f.images().imagesInViewport(both).size(), 2);
    f.host().setLinkedDragInFlightIDs({});
}
