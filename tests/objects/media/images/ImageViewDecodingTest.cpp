/*
 * Checks how large a still picture is decoded, when that happens, and when its pixels are let go
 * and fetched again. The plain rules come first, on sizes and bytes alone; the other tests store a
 * picture's file, hand its record to the fixture and look at the image the view then holds.
 * Painting through grab() is what makes a view read its bytes, and the fixture's scheduler stands
 * in for the clock, so a delay passes only when a test advances it.
 */
#include "ImageFixture.h"
#include "TestGif.h"
#include "objects/media/images/ImageViewDecoding.h"
#include "windows/window/NoteWindow.h"

#include <gtest/gtest.h>

namespace {

// Stored bytes grown to `size` by trailing zeros after the image's end: the header is the same.
QByteArray grownTo(QByteArray bytes, qsizetype size)
{
    // Bytes already longer than `size` stay as they are, because a QByteArray of negative length
    // is empty.
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

QImage solidPicture(QSize size, Qt::GlobalColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

} // namespace

TEST(ImageViewDecodingTest, TheCapFollowsTheShownSizeAndTheRestorableRuleTheFilesOwnHeader)
{
    // A landscape picture on a screen of scale 2; a portrait one measures its height.
    EXPECT_EQ(ImageViewDecoding::displayCap(100, 75, 2), 320);
    // The longer side, times the scale, times 1.1: 400 × 2 × 1.1 = 880. By the same sum 100 points
    // give 220, which is raised to 320, and 600 points give 1320, which is held at 1024.
    EXPECT_EQ(ImageViewDecoding::displayCap(400, 300, 2), 880);
    EXPECT_EQ(ImageViewDecoding::displayCap(600, 450, 2), 1024);
    EXPECT_EQ(ImageViewDecoding::displayCap(300, 400, 2), 880);
    // A side of zero gets the upper limit, not the 880 that the other side alone would give.
    EXPECT_EQ(ImageViewDecoding::displayCap(0, 400, 2), 1024);

    const QByteArray small = ImageFixture::encoded(solidPicture({10, 10}, Qt::red), "PNG");
    // Either limit is enough: a million stored bytes make even a picture of 100 pixels restorable,
    // and two million pixels do so however few bytes they take.
    EXPECT_TRUE(ImageViewDecoding::isRestorable(grownTo(small, 1'000'000)));
    const QByteArray wide = ImageFixture::encoded(solidPicture({1999, 1000}, Qt::red), "PNG");
    // Just under both limits at once, so neither rule can make it pass.
    EXPECT_FALSE(ImageViewDecoding::isRestorable(grownTo(wide, 999'999))) << "1,999,000 pixels";
    EXPECT_TRUE(ImageViewDecoding::isRestorable(
        ImageFixture::encoded(solidPicture({2000, 1000}, Qt::red), "PNG")));

    // The list holds one delay for each frame: a single frame is a still, two are an animation,
    // and 3001 are too many to be played.
    EXPECT_FALSE(ImageViewDecoding::isAnimatedGIF(TestGif::animated(2, 2, {10})));
    EXPECT_TRUE(ImageViewDecoding::isAnimatedGIF(TestGif::animated(2, 2, {10, 10})));
    EXPECT_FALSE(ImageViewDecoding::isAnimatedGIF(TestGif::animated(1, 1, QList<int>(3001, 10))));
}

TEST(ImageViewDecodingTest, APictureIsDecodedAtItsCapWhateverTheRecordClaims)
{
    ImageFixture f;
    // A synced record claiming 100 × 100 over a 3000 × 2000 photo.
    FloatingImage image = f.storedImage(ImageFixture::halves({3000, 2000}), "JPEG", "jpg");
    image.naturalWidth = 100;
    image.naturalHeight = 100;
    f.images().reload({image});
    FloatingImageView *view = f.viewOf(image.id);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->image().isNull()) << "nothing read or decoded until it is drawn";
    // grab() paints the widget at once, so the decoded image can be looked at on the next line.
    view->grab();
    // 300 points wide, and as high as the claim makes it: 330 pixels at most.
    EXPECT_EQ(view->image().size(), QSize(330, 220)) << "the file's own shape, at the cap";

    // Undecodable bytes give the placeholder, and no picture.
    FloatingImage broken = f.storedImage(ImageFixture::halves({40, 20}), "PNG", "png");
    QFile file(f.services->attachmentFilePath(broken.id, QStringLiteral("png")));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // The PNG signature is intact but no valid chunk follows it, so the bytes look like a PNG and
    // still fail to decode.
    file.write("\x89PNG\r\n\x1A\n broken");
    file.close();
    EXPECT_TRUE(f.show(broken)->image().isNull());
}

TEST(ImageViewDecodingTest, TwoWidthsInAQuickSuccessionAreDecodedOnceAfterTheSecond)
{
    ImageFixture f;
    FloatingImageView *view =
        f.show(f.storedImage(ImageFixture::halves({2000, 1000}), "PNG", "png"));
    ASSERT_NE(view, nullptr);
    // 300 points at scale 1: 330 pixels.
    ASSERT_EQ(view->staticDisplayImageMaxPixelSize(), 330);

    view->setBodyImageWidth(500);
    f.scheduler.advanceSeconds(0.2);
    view->setBodyImageWidth(700);
    // This is 0.54 s after the first width but 0.34 s after the second. A delay of 0.35 s that the
    // second width did not restart would have run out by now.
    f.scheduler.advanceSeconds(0.34);
    EXPECT_EQ(view->staticDisplayImageMaxPixelSize(), 330) << "nothing for the first width";
    f.scheduler.advanceSeconds(0.01);
    EXPECT_EQ(view->staticDisplayImageMaxPixelSize(), 770);
    EXPECT_EQ(view->image().width(), 770);

    // A small change of the cap is not worth a decode.
    view->setBodyImageWidth(740);
    // 740 × 1.1 = 814, only 44 pixels above the present 770, so even the full delay brings no new
    // decode.
    f.scheduler.advanceSeconds(0.35);
    EXPECT_EQ(view->staticDisplayImageMaxPixelSize(), 770);
}

TEST(ImageViewDecodingTest, AHiddenWindowLetsLargePicturesGoAndGetsThemBack)
{
    // Declared before the fixture, so it is destroyed after it.
    NoteWindow window({100, 100, 700, 500});
    ImageFixture f;
    f.showInNoteWindow(window);
    const FloatingImage large = f.storedImage(ImageFixture::halves({2000, 1000}), "PNG", "png");
    // 200 × 100 is 20,000 pixels, far below the two million that make a picture restorable; the
    // large one has exactly two million.
    const FloatingImage little =
        f.storedImage(ImageFixture::halves({200, 100}), "PNG", "png", 100, 400);
    f.images().reload({large, little});
    FloatingImageView *view = f.viewOf(large.id);
    FloatingImageView *small = f.viewOf(little.id);
    view->grab();
    small->grab();
    ASSERT_FALSE(view->image().isNull());

    window.hide();
    EXPECT_TRUE(view->image().isNull());
    EXPECT_TRUE(view->isStaticImageReleased());
    EXPECT_FALSE(small->image().isNull()) << "a small picture stays decoded";

    window.show();
    // The release shows straight after hide(), while the return is looked at only once the
    // scheduler has run what is due.
    f.scheduler.runDue();
    EXPECT_FALSE(view->image().isNull());
    EXPECT_FALSE(view->isStaticImageReleased());

    // A picture being dragged is never let go; the next request after the drag is.
    QWidget *viewport = textEditOf(*f.view).viewport();
    // The middle of the body: 2000 × 1000 shown 300 points wide is 150 high. The mouse events go
    // to the text view's viewport, not to the image view itself.
    const QPoint centre = f.onViewport(*view, {150, 75});
    QTest::mousePress(viewport, Qt::LeftButton, {}, centre);
    QTest::mouseMove(viewport, centre + QPoint(0, 30));
    ASSERT_TRUE(view->isDragging());
    view->scheduleStaticImageRelease(true, 0);
    EXPECT_FALSE(view->image().isNull());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre + QPoint(0, 30));
    view->scheduleStaticImageRelease(true, 0.5);
    f.scheduler.advanceSeconds(0.5);
    EXPECT_TRUE(view->image().isNull());
}

// The reverse order of the test before: the views exist before they have a window, and must still
// follow that window when it hides.
TEST(ImageViewDecodingTest, ANoteThatHasItsPicturesBeforeItsWindowLetsThemGoWhenItIsHidden)
{
    NoteWindow window({100, 100, 700, 500});
    ImageFixture f;
    // As a note opens: its views are made before its text view is in the window.
    const FloatingImage large = f.storedImage(ImageFixture::halves({2000, 1000}), "PNG", "png");
    f.images().reload({large});
    f.showInNoteWindow(window);
    FloatingImageView *view = f.viewOf(large.id);
    ASSERT_NE(view, nullptr);
    view->grab();
    ASSERT_FALSE(view->image().isNull());

    window.hide();
    EXPECT_TRUE(view->isStaticImageReleased());
    window.show();
    f.scheduler.runDue();
    EXPECT_FALSE(view->image().isNull());
}

TEST(ImageViewDecodingTest, BytesThatArriveAfterTheViewAreTakenWhenItDraws)
{
    ImageFixture f;
    FloatingImage image = f.storedImage(ImageFixture::halves({200, 100}), "PNG", "png");
    const QString path = f.services->attachmentFilePath(image.id, QStringLiteral("png"));
    // The lambda's QFile closes when it goes out of scope, so the file is not open when it is
    // removed.
    const QByteArray bytes = [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    QFile::remove(path);
    FloatingImageView *view = f.show(image);
    ASSERT_TRUE(view->isAwaitingBytes());
    view->grab();
    f.scheduler.runDue();
    EXPECT_TRUE(view->image().isNull()) << "still missing";

    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    // Closing flushes the buffered bytes to disk, so the next paint finds the whole file.
    file.close();
    view->grab();
    f.scheduler.runDue();
    EXPECT_FALSE(view->image().isNull());
    EXPECT_FALSE(view->isAwaitingBytes());
}
