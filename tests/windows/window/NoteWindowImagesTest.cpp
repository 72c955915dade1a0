/*
 * Checks what a note window does with the images of its note. The first test opens a note with a
 * GIF and a large picture, and follows how the GIF pauses while the window is moved or resized and
 * how both let go of their data while it is hidden. The second removes images from one note and
 * looks at which attachment files go to the trash once its window closes, given that another note
 * or an undo may still need them.
 */
#include "../objects/media/images/TestGif.h"
#include "NoteHistoryDriver.h"
#include "WindowsFixture.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "objects/hosting/host/FloatingSlotReach.h"
#include "objects/media/images/FloatingImageView.h"
#include "objects/media/images/GIFAnimator.h"
#include "objects/media/images/ImageHostingReach.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QBuffer>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>

using NoteWindowImagesTest = WindowsFixture;

namespace {

// The natural size is taken from the caller and not read from the bytes, so the two have to agree.
// The extension is png until the caller changes it, as the GIF below does.
FloatingImage inlineImage(const QByteArray &bytes, QSize size, double y)
{
    FloatingImage image;
    image.id = Identifier::make();
    image.data = bytes;
    image.fileExtension = QStringLiteral("png");
    image.naturalWidth = size.width();
    image.naturalHeight = size.height();
    image.x = 20;
    image.y = y;
    image.widthPoints = 200;
    // Read already, so no recognition runs behind the test's back.
    image.recognizedText = QString();
    return image;
}

QByteArray pngOf(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// The file is named after the image's id, so two notes that hold the same image share one file;
// the shared picture below depends on this.
QString attachmentName(const FloatingImage &image)
{
    return Identifier::text(image.id) + u'.' + image.fileExtension;
}

// An image whose bytes lie in its file in the data folder's attachments.
FloatingImage storedImage(const QString &dataFolder, double y)
{
    FloatingImage image = inlineImage(pngOf({40, 20}), {40, 20}, y);
    writeBytes(dataFolder + QStringLiteral("/Attachments/") + attachmentName(image), *image.data);
    // From here the bytes exist only in the file, as for an image loaded from disk. The write
    // above must come first, since it reads them from the record.
    image.data.reset();
    return image;
}

} // namespace

// The note's views are made while its editor is built, before the editor is in the window.
TEST_F(NoteWindowImagesTest, ANoteOpenedWithImagesPausesItsGIFsAndLetsPicturesGoWithItsWindow)
{
    NoteRecord record = note(QStringLiteral("pictures"), {100, 100, 330, 480});
    FloatingImage gif = inlineImage(TestGif::animated(40, 20, {10, 10}), {40, 20}, 20);
    gif.fileExtension = QStringLiteral("gif");
    // Two million pixels: a picture that may be let go and decoded again.
    const FloatingImage large = inlineImage(pngOf({2000, 1000}), {2000, 1000}, 160);
    record.floatingImages = {gif, large};
    seedNotes({record});
    TestDesktop &windows = startDesktop();
    NoteWindow *window = windows.window(record.id);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    auto *text = asNoteTextView(window->textView());
    ASSERT_NE(text, nullptr);
    FloatingKindSlotBase &images = *imageSlot(floatingObjectHost(*text));
    // Both views live on through the hiding and showing below; only what they have loaded comes
    // and goes, so these pointers stay usable.
    auto *playing = static_cast<FloatingImageView *>(liveFloatingView(images, gif.id));
    auto *still = static_cast<FloatingImageView *>(liveFloatingView(images, large.id));
    ASSERT_NE(playing, nullptr);
    ASSERT_NE(still, nullptr);
    // Renders each view at once instead of waiting for a paint event; the player and the decoded
    // picture are looked for only after that.
    playing->grab();
    still->grab();
    ASSERT_NE(playing->gifAnimator(), nullptr);
    ASSERT_FALSE(still->image().isNull());

    Q_EMIT window->dragDidBegin();
    EXPECT_TRUE(playing->gifAnimator()->isPaused()) << "held still while the window moves";
    Q_EMIT window->dragDidEnd();
    EXPECT_FALSE(playing->gifAnimator()->isPaused());
    window->beginHotspotResize();
    EXPECT_TRUE(playing->gifAnimator()->isPaused()) << "and while it is resized";
    window->endHotspotResize();
    // The count belongs to the class and not to one player, so a begin without its end would also
    // reach beyond this window.
    EXPECT_EQ(GIFAnimator::suspensionCount(), 0);

    window->hide();
    EXPECT_TRUE(still->isStaticImageReleased());
    EXPECT_EQ(playing->gifAnimator(), nullptr) << "the GIF's bytes and player go too";
    window->show();
    // Lets the work that is due after the showing run before the pictures are looked at.
    scheduler.runDue();
    EXPECT_FALSE(still->image().isNull());
    // The player is asked for again because the one from before the hiding is gone.
    ASSERT_NE(playing->gifAnimator(), nullptr);
    EXPECT_FALSE(playing->gifAnimator()->isPaused());
}

TEST_F(NoteWindowImagesTest, RemovedImagesLoseTheirFilesWithTheWindowUnlessStillUsed)
{
    NoteRecord record = note(QStringLiteral("pictures"), {100, 100, 330, 480});
    const FloatingImage removed = storedImage(dataFolder(), 20);
    const FloatingImage shared = storedImage(dataFolder(), 120);
    const FloatingImage undone = storedImage(dataFolder(), 220);
    record.floatingImages = {removed, shared, undone};
    NoteRecord other = note(QStringLiteral("the same picture"), {500, 100, 330, 480}, false);
    // This second use, in a note that stays, is what must keep the shared file.
    other.floatingImages = {shared};
    seedNotes({record, other});
    TestDesktop &windows = startDesktop();
    auto *text = asNoteTextView(windows.window(record.id)->textView());
    ASSERT_NE(text, nullptr);
    for (const FloatingImage &image : {removed, shared, undone}) {
        deleteImage(floatingObjectHost(*text), image.id);
        // Closes each removal as an undo step of its own, so the single undo below brings back the
        // last image alone and not all three.
        letTheUndoStepClose();
    }
    noteHistory(*text).undo();
    ASSERT_EQ(stored(record.id).floatingImages.size(), 1);
    ASSERT_EQ(stored(record.id).floatingImages.first().id, undone.id);

    windows.closeNote(record.id, false, false);
    // After the undo the first image is in no note, the second is still in the other note and the
    // third is back in this one, so one file of the three is trashed.
    EXPECT_EQ(trash.trashed, QStringList{attachmentName(removed)});
    for (const FloatingImage &kept : {shared, undone})
        EXPECT_TRUE(QFileInfo::exists(store->paths().attachments + u'/' + attachmentName(kept)));
}
