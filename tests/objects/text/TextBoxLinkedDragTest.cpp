/*
 * Drags a text box that has linksContents set and checks that the objects lying in it travel
 * along. Positions are read in two ways: from the live views through frames(), and from the stored
 * records through positions(). While the box is held the views run ahead of the records; releasing
 * it and ending the undo step brings the records level, and undo takes the views back. A second
 * test sets the host's in-flight ids by hand to see how they affect the choice of images that keep
 * a view.
 */
#include "TextBoxFixture.h"
#include "objects/code/CodeBlockController.h"
#include "objects/code/CodeBlockHosting.h"
#include "objects/media/images/FloatingImageView.h"
#include "objects/media/images/ImageHosting.h"
#include "objects/media/video/FloatingVideoView.h"
#include "objects/media/video/VideoHosting.h"
#include "objects/references/FileCardHosting.h"
#include "objects/text/FloatingTextBoxView.h"

#include <gtest/gtest.h>

namespace {

// Objects of several kinds lying inside a linking text box: dragging the box carries them.
struct LinkedObjectsFixture : TextBoxFixture
{
    LinkedObjectsFixture()
    {
        box.linksContents = true;
        add({box});
        image.id = QUuid::createUuid();
        image.fileExtension = QStringLiteral("png");
        image.naturalWidth = 100;
        image.naturalHeight = 50;
        image.widthPoints = 100;
        image.x = 80;
        image.y = 80;
        // Read already, so no recognition runs behind the test's back.
        image.recognizedText = QString();
        // The list holds a copy of the member, so the member has to be filled in first, and later
        // moves show in the slot, not in the member. That is why position() asks the slot.
        host().recordSlot<FloatingImage>().reload({image});
        video.id = QUuid::createUuid();
        video.fileExtension = QStringLiteral("mp4");
        video.filename = QStringLiteral("Harbour.mp4");
        video.naturalWidth = 1920;
        video.naturalHeight = 1080;
        video.widthPoints = 180;
        video.x = 300;
        video.y = 80;
        host().recordSlot<FloatingVideo>().reload({video});
        // Code blocks show with the note's block colours, file cards with its text colour.
        CodeBlockController::of(host()).setTheme(
            CodeBlockTheme{QStringLiteral("FFF8DC"), QStringLiteral("202020")});
        host().setForegroundHex(QStringLiteral("333333"));
        code.id = QUuid::createUuid();
        code.x = 80;
        code.y = 200;
        code.width = 160;
        code.height = 90;
        host().recordSlot<FloatingCodeBlock>().reload({code});
        file.id = QUuid::createUuid();
        file.filename = QStringLiteral("Plan.pdf");
        file.fileExtension = QStringLiteral("pdf");
        file.x = 330;
        file.y = 230;
        host().recordSlot<FloatingFileAttachment>().reload({file});
        contact.id = QUuid::createUuid();
        contact.value = QStringLiteral("jane@example.com");
        contact.x = 250;
        contact.y = 150;
        host().recordSlot<FloatingContactCard>().reload({contact});
        link.id = QUuid::createUuid();
        link.urlString = QStringLiteral("https://example.com");
        link.x = 100;
        link.y = 130;
        host().recordSlot<FloatingLinkPreview>().reload({link});
        clicker.id = QUuid::createUuid();
        clicker.x = 420;
        clicker.y = 250;
        host().recordSlot<FloatingClicker>().reload({clicker});
    }

    ImageHosting &images() const { return *ImageHosting::of(host()); }
    VideoHosting &videos() const { return *VideoHosting::of(host()); }
    // The box's own id is left out. frames() walks this list, so an index stands for the same
    // object in every snapshot and whole lists can be compared.
    QList<QUuid> carried() const
    {
        return {image.id, video.id, code.id, file.id, contact.id, link.id, clicker.id};
    }
    // The view is used without a null check, so the object must have a live view; the drag test
    // asserts that before it takes its first snapshot.
    Rect frameOf(const QUuid &id) const { return host().liveView(id)->frame(); }
    QList<Rect> frames() const
    {
        QList<Rect> all;
        for (const QUuid &id : carried())
            all.append(frameOf(id));
        return all;
    }
    QList<Point> positions() const
    {
        return {position<FloatingImage>(),       position<FloatingVideo>(),
                position<FloatingCodeBlock>(),   position<FloatingFileAttachment>(),
                position<FloatingContactCard>(), position<FloatingLinkPreview>(),
                position<FloatingClicker>()};
    }
    // Takes the slot's first record, which is the right one because the constructor loads a single
    // record per kind. An empty slot has no first record to read, and with a second one the order
    // would matter.
    template<class Record> Point position() const
    {
        const Record &stored = host().recordSlot<Record>().records().first();
        return {stored.x, stored.y};
    }

    FloatingTextBox box = boxAt(40, 40, 500, 300);
    FloatingImage image;
    FloatingVideo video;
    FloatingCodeBlock code;
    FloatingFileAttachment file;
    FloatingContactCard contact;
    FloatingLinkPreview link;
    FloatingClicker clicker;
};

// Sizes are passed on unchanged, so comparing with the result also shows that the drag resized
// nothing.
QList<Rect> shifted(const QList<Rect> &frames, double dx, double dy)
{
    QList<Rect> moved;
    for (const Rect &frame : frames)
        moved.append({frame.minX() + dx, frame.minY() + dy, frame.width(), frame.height()});
    return moved;
}

QList<Point> shifted(const QList<Point> &points, double dx, double dy)
{
    QList<Point> moved;
    for (const Point &point : points)
        moved.append({point.x + dx, point.y + dy});
    return moved;
}

} // namespace

TEST(TextBoxLinkedDragTest, CarriedObjectsKeepTheFramesTheDragGaveThemUntilItCommits)
{
    LinkedObjectsFixture f;
    for (const QUuid &id : f.carried())
        ASSERT_NE(f.host().liveView(id), nullptr);
    // Both snapshots must be taken before the press, since later checks are measured from them.
    const QList<Rect> start = f.frames();
    const QList<Point> stored = f.positions();
    // A point of the box's body clear of every object.
    const QPointF from(200, 320);
    f.press(from);
    // The moves add up from the start point: (7.5, 10), (15, 20), (22.5, 30) and (30, 40). The
    // last one is already where the release happens, so the release adds no distance.
    for (int step = 1; step <= 4; ++step)
        f.moveTo(from + QPointF(30, 40) * step / 4);
    ASSERT_TRUE(f.viewOf(f.box.id)->isDragging());
    const QList<QUuid> carried = f.carried();
    // Compared as a set, so the order does not matter. The dragged box itself must not be in it.
    EXPECT_EQ(f.host().linkedDragInFlightIDs(), QSet<QUuid>(carried.begin(), carried.end()));
    EXPECT_EQ(f.frames(), shifted(start, 30, 40));

    // Layout passes and scrolling reconcile every kind while the box is still held; the
    // records have not moved, yet the carried views stay with the box.
    f.host().reconcileAll();
    EXPECT_EQ(f.frames(), shifted(start, 30, 40));
    EXPECT_EQ(f.positions(), stored);

    f.release(from + QPointF(30, 40));
    f.endUndoStep();
    // An id left behind here would go on counting as carried: the test below shows such an id
    // keeping its image among those in the viewport wherever it lies.
    EXPECT_TRUE(f.host().linkedDragInFlightIDs().isEmpty());
    EXPECT_EQ(f.positions(), shifted(stored, 30, 40));
    EXPECT_EQ(f.frames(), shifted(start, 30, 40));
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Move Text Box"));

    // Once committed the frames follow their records again.
    f.undo().undo();
    EXPECT_EQ(f.frames(), start);
}

TEST(TextBoxLinkedDragTest, AnImageCarriedByADragKeepsItsViewFarFromTheVisibleText)
{
    LinkedObjectsFixture f;
    // A copy with an id of its own. It is not loaded into the slot, because imagesInViewport() is
    // handed the list to choose from.
    FloatingImage far = f.image;
    far.id = QUuid::createUuid();
    far.y = 20'000;
    const QList<FloatingImage> both{f.image, far};
    // At y 80 the fixture's image is chosen; at y 20000 the copy is too far away. Naming the copy
    // as in flight then raises the count from 1 to 2, with neither record changed.
    EXPECT_EQ(f.images().imagesInViewport(both).size(), 1);
    f.host().setLinkedDragInFlightIDs({far.id});
    EXPECT_EQ(f.images().imagesInViewport(both).size(), 2);
    f.host().setLinkedDragInFlightIDs({});
}
