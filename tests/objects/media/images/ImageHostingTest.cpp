/*
 * Drives floating images in a note through the hosting object and checks what comes out as frames,
 * records, views, undo steps and stored files. Each test builds its own ImageFixture and puts
 * images in with reload, with apply, which registers a named undo step, or by a paste. An edit's
 * undo step stays open until the event loop has waited once, so tests call endUndoStep between
 * edits that must count separately. Results are read back through the fixture: record and viewOf
 * for the open note, undo for the history, services for files and recognized texts.
 */
#include "ImageFixture.h"
#include "TextImages.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "editor/intake/AttachmentIntake.h"
#include "editor/textview/MirvoTextView.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/media/images/ImageOCRService.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>
#include <numbers>

TEST(ImageHostingTest, TheBodyWidthFollowsTheLayoutWidthWithinItsLimits)
{
    ImageFixture f;
    FloatingImage image;
    image.naturalWidth = 400;
    image.naturalHeight = 200;
    // A set width beats the fraction: 150 stays 150, although 0.4 of 300 would be 120. Too wide is
    // cut to the layout width plus 18, so 2000 becomes 318. Too narrow is raised to 60, as 0.01 of
    // 300 is just 3, but in a 40 wide layout that minimum gives way to the layout width.
    const struct
    {
        std::optional<double> widthPoints;
        double widthFraction;
        double layoutWidth;
        double body;
    } cases[] = {
        {2000, 0.4, 300, 318}, {{}, 0.01, 300, 60}, {{}, 0.01, 40, 40}, {150, 0.4, 300, 150}};
    for (const auto &c : cases) {
        image.widthPoints = c.widthPoints;
        image.widthFraction = c.widthFraction;
        EXPECT_EQ(FloatingImageGeometry::bodyWidth(image, c.layoutWidth), c.body)
            << c.layoutWidth << " " << c.widthFraction;
    }

    f.setLayoutWidth(300);
    ASSERT_EQ(f.view->floatingLayoutWidth(), 300);
    image.id = QUuid::createUuid();
    // At 200 wide the 400 by 200 picture is 100 high, so the body covers x 100 to 300 and y 100 to
    // 200 with its centre at (200, 150). Turned, it spans x 150 to 250, which lies inside the 300
    // wide layout, so no limit shifts the frame.
    image.widthPoints = 200;
    image.x = 100;
    image.y = 100;
    image.rotation = std::numbers::pi / 2;
    const Rect frame = f.hosting->frameFor(image);
    EXPECT_NEAR(frame.width(), 100 + 60, 1e-9) << "a quarter turn: the body's height plus 60";
    EXPECT_NEAR(frame.height(), 200 + 60, 1e-9);
    EXPECT_NEAR(frame.midX(), 200, 1e-9) << "turned about the body's centre";
    EXPECT_NEAR(frame.midY(), 150, 1e-9);
}

TEST(ImageHostingTest, FramesStayInTheBandSidewaysAndBelowTheTop)
{
    ImageFixture f;
    f.setLayoutWidth(300);
    const auto band = FloatingObjectsShared::contentBand(*f.view);
    FloatingImage image;
    image.naturalWidth = 100;
    image.naturalHeight = 100;
    image.widthPoints = 100;
    image.x = -5000;
    image.y = -5000;
    // The frame reaches 30 beyond the body on each side, so adding 30 to its edge gives the body's
    // edge, and that is what the band limits.
    Rect frame = f.hosting->frameFor(image);
    EXPECT_EQ(frame.minX() + 30, band.minX) << "pushed right to 9 pt left of the inset";
    EXPECT_EQ(frame.minY() + 30, band.minY) << "pushed down to the top limit";
    image.y = 900'000;
    frame = f.hosting->frameFor(image);
    EXPECT_EQ(frame.minY() + 30, 900'000) << "nothing limits it downwards";
    // A NaN position must not spread into the frame: it lands on the band's left edge, as a far
    // too small x does.
    image.x = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(f.hosting->frameFor(image).minX() + 30, band.minX);
}

TEST(ImageHostingTest, ApplyingRegistersOneNamedStepAndTheNoteHearsOfIt)
{
    ImageFixture f;
    const FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "PNG", "png");
    int changes = 0;
    f.host().setRecordMutationHandler(
        [&](const FloatingObjectHost::RecordMutation &) { ++changes; });
    f.images().apply({image}, QStringLiteral("Insert Image"));
    // Closes the step before its name is read and before the next apply, which could otherwise
    // join it.
    ImageFixture::endUndoStep();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Insert Image"));
    ASSERT_NE(f.viewOf(image.id), nullptr);
    EXPECT_EQ(f.viewOf(image.id)->bodyImageWidth(), 300);

    f.images().apply({image}, QStringLiteral("Again"));
    EXPECT_EQ(changes, 1) << "an equal list changes nothing";
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Insert Image"));
    // One undo empties the list, which also shows that the equal apply left no step of its own on
    // top.
    f.undo().undo();
    EXPECT_TRUE(f.images().records().isEmpty());
    EXPECT_EQ(f.viewOf(image.id), nullptr);
}

TEST(ImageHostingTest, SelectingClearsSelectAllAndTheMultiSelection)
{
    ImageFixture f;
    const FloatingImage image = f.storedImage(ImageFixture::halves({200, 200}), "PNG", "png");
    f.images().reload({image});
    f.hosting->select(image.id);
    f.view->selectAll();
    ASSERT_TRUE(isFloatingSelectAllActive(*f.view));
    // The image is the selected one already, so a shortcut that returns early for an unchanged
    // selection would leave select-all active.
    f.hosting->select(image.id);
    EXPECT_FALSE(isFloatingSelectAllActive(*f.view)) << "even when it was selected already";
    EXPECT_TRUE(f.viewOf(image.id)->isSelected());

    f.hosting->select(std::nullopt);
    EXPECT_FALSE(f.viewOf(image.id)->isSelected());
}

TEST(ImageHostingTest, DeletingTheSelectedImageTakesItsFootnoteInOneStep)
{
    ImageFixture f;
    FloatingImage image = f.storedImage(ImageFixture::halves({200, 200}), "PNG", "png");
    // Setting up by reload rather than apply keeps the insertion out of the way, so the footnote
    // is the newest named step.
    f.images().reload({image});
    f.hosting->addFootnote(image.id);
    ImageFixture::endUndoStep();
    ASSERT_TRUE(f.record().footnoteID);
    const QUuid footnote = *f.record().footnoteID;
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Insert Footnote"));
    EXPECT_TRUE(f.viewOf(image.id)->footnoteID());

    // Answers the deletion question with yes, so that deleteSelected goes through without a person
    // to ask.
    f.view->floatingSelection().confirmFloatingObjectDeletion = [](const auto &) {
        return true;
    };
    f.hosting->select(image.id);
    EXPECT_TRUE(f.hosting->deleteSelected());
    ImageFixture::endUndoStep();
    EXPECT_TRUE(f.images().records().isEmpty());
    EXPECT_FALSE(f.footnotes.texts.contains(footnote));
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Delete Image"));
    EXPECT_FALSE(f.hosting->deleteSelected()) << "nothing selected any more";

    // The record and its footnote went in one step, so a single undo must bring back the image
    // with the same footnote id, not a new one.
    f.undo().undo();
    ASSERT_EQ(f.images().records().size(), 1);
    EXPECT_EQ(f.record().footnoteID, footnote);

    // Counted before the reload, so neither the reload nor the two removals may add a step. The
    // first removal names an unknown image, the second an image that has no footnote.
    const int steps = f.undo().stepCount();
    f.hosting->removeFootnote(QUuid::createUuid());
    image.footnoteID.reset();
    f.images().reload({image});
    f.hosting->removeFootnote(image.id);
    EXPECT_EQ(f.undo().stepCount(), steps) << "no footnote, nothing registered";
}

TEST(ImageHostingTest, BytesComeInlineOrFromTheStoredFileAndPastesAreStoredAsFiles)
{
    ImageFixture f;
    const QByteArray bytes = ImageFixture::encoded(ImageFixture::halves({40, 20}), "PNG");
    const auto stored = f.hosting->storeSidecar(bytes, QStringLiteral("png"));
    EXPECT_FALSE(stored.inlineBytes) << "the bytes live in the file";
    QFile file(f.services->attachmentFilePath(stored.id, QStringLiteral("png")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);

    // Just the id is set: with no inline bytes, the id and the record's default extension are
    // enough to find the stored file.
    FloatingImage image;
    image.id = stored.id;
    EXPECT_EQ(f.hosting->imageData(image), bytes);
    image.data = QByteArray("inline");
    EXPECT_EQ(f.hosting->imageData(image), QByteArray("inline")) << "inline bytes win";
    image.data.reset();
    // A fresh id has no file behind it, and with the inline bytes gone the result is empty rather
    // than an error.
    image.id = QUuid::createUuid();
    EXPECT_FALSE(f.hosting->imageData(image)) << "missing file";

    f.view->setIntakeServices(nullptr);
    const auto kept = f.hosting->storeSidecar(bytes, QStringLiteral("png"));
    EXPECT_EQ(kept.inlineBytes, bytes) << "no storage: the record keeps the bytes";
    // The paste below has to find storage again, or its record would keep the bytes inline and the
    // check on made.data would fail.
    f.view->setIntakeServices(f.services);

    QMimeData pasted;
    pasted.setData(QStringLiteral("image/png"),
                   ImageFixture::encoded(ImageFixture::halves({120, 80}), "PNG"));
    ASSERT_TRUE(f.view->attachmentIntake().attachImageFromPasteboard(pasted, std::nullopt));
    ASSERT_EQ(f.images().records().size(), 1);
    const FloatingImage &made = f.record();
    EXPECT_FALSE(made.data);
    EXPECT_TRUE(QFileInfo::exists(f.services->attachmentFilePath(made.id, made.fileExtension)));
    EXPECT_NE(f.viewOf(made.id), nullptr) << "a pasted image shows as a floating image";
}

TEST(ImageHostingTest, BodyRectAndLowestBottomCountImagesWithoutViews)
{
    ImageFixture f;
    f.setLayoutWidth(400);
    // Both images are 300 wide, below the 400 layout width, so they are not narrowed and their
    // height is 150.
    FloatingImage near = f.storedImage(ImageFixture::halves({300, 150}), "PNG", "png", 50, 50);
    FloatingImage far = f.storedImage(ImageFixture::halves({300, 150}), "PNG", "png", 50, 20'000);
    f.images().reload({near, far});
    EXPECT_EQ(f.viewOf(far.id), nullptr) << "far below the visible rect";
    // The lowest bottom counts the 30 margin below the body, giving 20,180, while bodyRect leaves
    // the margin out. Both come from the records, since the far image has no view to ask.
    EXPECT_EQ(f.hosting->lowestBottom(), 20'000 + 150 + 30);
    EXPECT_EQ(f.host().lowestFloatingObjectBottom(), 20'000 + 150 + 30);
    EXPECT_EQ(f.hosting->bodyRect(far.id), (Rect{50, 20'000, 300, 150}));
    EXPECT_EQ(f.hosting->bodyRect(near.id), (Rect{50, 50, 300, 150}));
    EXPECT_FALSE(f.hosting->bodyRect(QUuid::createUuid()));
}

TEST(ImageHostingTest, EachImageIsReadOnceAndItsTextReachesTheStoreAndTheOpenRecords)
{
    ImageFixture f;
    FloatingImage image =
        f.storedImage(textImage({QStringLiteral("MIRVO 42")}, {1200, 400}, 140), "PNG", "png");
    FloatingImage tiny = f.storedImage(ImageFixture::halves({119, 80}), "PNG", "png", 100, 600);
    // storedImage sets an empty text, which counts as already read. Clearing it makes both images
    // candidates for reading, so the tiny one is passed over for its size alone.
    image.recognizedText.reset();
    tiny.recognizedText.reset();
    f.images().reload({image, tiny});
    // A second pass while the first read may still be running; the image has to stay in
    // recognition.
    f.images().reconcile();
    EXPECT_TRUE(ImageOCRService::shared().isRecognizing(image.id));
    // Events are processed while waiting, so a result that is delivered through the event loop can
    // arrive. After 120 seconds the loop gives up and the assertion below reports it.
    QDeadlineTimer deadline(120'000);
    while (!f.services->recognizedTexts.contains(image.id) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    ASSERT_TRUE(f.services->recognizedTexts.contains(image.id)) << "no text read in time";
    EXPECT_TRUE(f.services->recognizedTexts.value(image.id).contains(u"MIRVO 42"));
    EXPECT_FALSE(f.services->recognizedTexts.contains(tiny.id)) << "too small to read";
    ASSERT_TRUE(f.record().recognizedText) << "the open note's records take it";
    EXPECT_TRUE(f.record().recognizedText->contains(u"MIRVO 42"));

    // The local copy never received the text, so this reload makes the open record look unread
    // again. What prevents a second read must therefore be remembered outside the record.
    image.recognizedText.reset();
    f.images().reload({image, tiny});
    EXPECT_FALSE(ImageOCRService::shared().isRecognizing(image.id)) << "read once per run";
}

TEST(ImageHostingTest, TextReadDuringAnEditSurvivesItsUndo)
{
    ImageFixture f;
    const FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "PNG", "png");
    // Without its file the image is not read here: only the text handed in arrives.
    QFile::remove(f.services->attachmentFilePath(image.id, image.fileExtension));
    FloatingImage unread = image;
    unread.recognizedText.reset();
    // The record is unread when the flip is made, so the state the undo goes back to has no text
    // in it.
    f.images().reload({unread});
    f.hosting->flip(image.id, true);
    ImageFixture::endUndoStep();
    // The record takes the text trimmed, while the services receive it exactly as handed in.
    f.hosting->storeRecognizedText(image.id, QStringLiteral("  words\n"));
    EXPECT_EQ(f.record().recognizedText, QStringLiteral("words"));
    EXPECT_EQ(f.services->recognizedTexts.value(image.id), QStringLiteral("  words\n"));
    // The undo has to take back the flip but keep the text that arrived after it; restoring the
    // old record whole would lose the words.
    f.undo().undo();
    EXPECT_FALSE(f.record().isFlippedHorizontally);
    EXPECT_EQ(f.record().recognizedText, QStringLiteral("words")) << "not written back empty";
    f.hosting->storeRecognizedText(image.id, QStringLiteral("other"));
    EXPECT_EQ(f.record().recognizedText, QStringLiteral("words")) << "a text is kept once read";
}
