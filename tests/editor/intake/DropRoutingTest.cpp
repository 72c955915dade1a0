/*
 * Sends files, pasted data and drops into a note's text view and checks where they end up: as a
 * floating image, as a contact's photo, as text, or with the file intake. drop() and dragMove()
 * send Qt drag events to the viewport, while other tests call textDrops(), attachmentIntake() or
 * contactPhotos() directly to reach one step. The outcome is read from the records in the view's
 * floating object host, from the note's text and from the alerts that the test services collect.
 * Much of it concerns order: which taker goes first, and whether a refusal ends the drop with an
 * alert or lets the next taker try.
 */
#include "EditorTestSupport.h"
#include "GeneratedMedia.h"
#include "NoteHistoryDriver.h"
#include "editor/intake/AttachmentIntake.h"
#include "editor/intake/ContactPhotos.h"
#include "editor/intake/FileAttachmentDragSource.h"
#include "editor/intake/TextDrops.h"
#include "editor/textview/MirvoTextView.h"
#include "intake/TestIntakeServices.h"
#include "model/objects/cards/ContactAvatarImage.h"
#include "model/objects/cards/FloatingContactCard.h"
#include "model/objects/media/FloatingImage.h"
#include "objects/hosting/FloatingRecordSlot.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "objects/references/contacts/FloatingContactCardView.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDropEvent>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A one-pixel GIF: Qt reads GIFs but does not write them.
const QByteArray dropRoutingGIF =
    QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");

// One flat colour is enough, since the tests look at size and format and not at the picture.
QImage dropRoutingPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    return image;
}

} // namespace

class DropRoutingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fixture.area.resize(500, 400);
        services = std::make_shared<TestIntakeServices>();
        view()->setIntakeServices(services);
        noteID = QUuid::createUuid();
        // Ties the note's id to the view, so that a file card's drag can be recognised as coming
        // from this note.
        services->showNote(noteID, view());
    }
    // The drag source is shared by the whole process; ending it keeps a drag begun in one test out
    // of the next.
    void TearDown() override { FileAttachmentDragSource::shared().end(); }

    MirvoTextView *view() const { return fixture.view; }
    QList<FloatingImage> images() const
    {
        return FloatingRecords<FloatingImage>::of(view()->floatingObjectHost());
    }
    // The bytes an image keeps: inline, or in its stored file.
    QByteArray bytesOf(const FloatingImage &image) const
    {
        // Inline bytes win over the stored file. A file that cannot be opened gives empty bytes,
        // so a comparison with the expected ones fails.
        if (image.data)
            return *image.data;
        QFile stored(services->attachmentFilePath(image.id, image.fileExtension));
        return stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray();
    }
    FloatingRecordSlot<FloatingContactCard> &cards() const
    {
        return FloatingRecords<FloatingContactCard>::slot(view()->floatingObjectHost());
    }
    QString file(const QString &name, const QByteArray &bytes) const
    {
        const QString path = services->folder() + u"/drops/" + name;
        // Making a folder that exists already succeeds, so each call may do this. A second file of
        // the same name replaces the first.
        QDir().mkpath(services->folder() + u"/drops");
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }
    QString pngFile(const QString &name, int width = 40, int height = 30) const
    {
        return file(name, GeneratedMedia::encodedImage(dropRoutingPicture(width, height), "PNG"));
    }
    static std::unique_ptr<QMimeData> urls(const QStringList &paths)
    {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> list;
        for (const QString &path : paths)
            list.append(path.contains(u"://") ? QUrl(path) : QUrl::fromLocalFile(path));
        data->setUrls(list);
        return data;
    }
    // A drop as the system delivers it, to the viewport; true when it was accepted.
    bool drop(const QMimeData &data, QPointF at = {120, 120},
              Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction)
    {
        // Enter, move and drop follow each other as in a real drag, all at the same point.
        QDragEnterEvent enter(at.toPoint(), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view()->viewport(), &enter);
        QDragMoveEvent move(at.toPoint(), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view()->viewport(), &move);
        QDropEvent event(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view()->viewport(), &event);
        // Read after the event was handled, because the handler may choose another action than the
        // one proposed.
        lastDropAction = event.dropAction();
        // Qt creates a drop event as ignored, so true means that a handler accepted it.
        return event.isAccepted();
    }
    void dragMove(const QMimeData &data, QPointF at)
    {
        // No leave or drop follows, so the highlight the move caused stays up for the test to look
        // at.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view()->viewport(), &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view()->viewport(), &move);
    }
    // A card whose avatar square is (28, 30, 44, 44): a compact body at (20, 20).
    QUuid addCard(double x = 20, double y = 20)
    {
        FloatingContactCard card;
        card.id = QUuid::createUuid();
        card.name = QStringLiteral("Jane");
        card.value = QStringLiteral("jane@example.com");
        card.x = x;
        card.y = y;
        // apply() is given the complete list, so the cards already there are copied into it before
        // the new one is added.
        QList<FloatingContactCard> list = cards().records();
        list.append(card);
        cards().apply(list);
        return card.id;
    }

    TextViewFixture fixture;
    std::shared_ptr<TestIntakeServices> services;
    QUuid noteID;
    // What the last drop() ended with; dragMove() does not touch it.
    Qt::DropAction lastDropAction = Qt::IgnoreAction;
};

TEST_F(DropRoutingTest, ImageFilesOfEachKeptFormatArriveUnchangedAsOneUndoableStep)
{
    struct Case
    {
        QString name;
        QByteArray bytes;
        QString extension;
        QSize natural;
    };
    const QList<Case> cases{
        {QStringLiteral("photo.png"),
         GeneratedMedia::encodedImage(dropRoutingPicture(40, 30), "PNG"),
         QStringLiteral("png"),
         {40, 30}},
        {QStringLiteral("photo.jpg"),
         GeneratedMedia::encodedImage(dropRoutingPicture(64, 48), "JPEG"),
         QStringLiteral("jpg"),
         {64, 48}},
        {QStringLiteral("dot.gif"), dropRoutingGIF, QStringLiteral("gif"), {1, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The images pile up in one note from case to case, so each case counts from where the
        // last one ended.
        const qsizetype before = images().size();
        ASSERT_TRUE(
            view()->attachmentIntake().insertImageFile(file(c.name, c.bytes), std::nullopt));
        ASSERT_EQ(images().size(), before + 1);
        const FloatingImage image = images().last();
        EXPECT_FALSE(image.data) << "kept in its stored file";
        // The kept bytes equal the file's exactly, so an image of a kept format is not encoded
        // again.
        EXPECT_EQ(bytesOf(image), c.bytes);
        EXPECT_EQ(image.fileExtension, c.extension);
        EXPECT_EQ(image.naturalWidth, c.natural.width());
        EXPECT_EQ(image.naturalHeight, c.natural.height());
        // A small image keeps its own width; the body lies inside the text area.
        EXPECT_EQ(image.widthPoints, std::optional<double>(c.natural.width()));
        EXPECT_GE(image.x, 0);
        EXPECT_GE(image.y, 0);
        EXPECT_EQ(noteHistory(*view()).undoActionName(), QStringLiteral("Insert Image"));
        // Closes the step after each image. Without it the three inserts could run together, and
        // the single undo below would not leave two of three.
        endUndoStep();
    }
    view()->undo();
    EXPECT_EQ(images().size(), cases.size() - 1);
    EXPECT_TRUE(services->alerts.isEmpty());
}

TEST_F(DropRoutingTest, AFileThatIsNoImageIsRefusedWithTheReadFailedAlertAndTheFileStays)
{
    // The name says PNG but the content is text, so the refusal has to come from reading the
    // bytes.
    const QString path = file(QStringLiteral("notes.png"), "just some text");
    EXPECT_FALSE(view()->attachmentIntake().insertImageFile(path, std::nullopt));
    EXPECT_TRUE(images().isEmpty());
    ASSERT_EQ(services->alerts.size(), 1);
    EXPECT_EQ(services->alerts.first().message, QStringLiteral("Couldn't attach notes.png"));
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(DropRoutingTest, ALargeImageIsShrunkWithinTheBudget)
{
    // Noise does not compress: a 2400 x 2000 PNG of it is far above 5 MB.
    QImage noise(2400, 2000, QImage::Format_RGB32);
    // A fixed seed gives the same noise on each run, so the file's size does not vary between
    // runs.
    quint32 seed = 7;
    for (int y = 0; y < noise.height(); ++y) {
        // The cast works because RGB32 stores each pixel as one 32-bit QRgb.
        auto *line = reinterpret_cast<QRgb *>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top byte makes the pixel opaque. The colour comes from the upper 24 bits of the
            // seed, as the lowest bits of such a generator repeat after a few steps.
            line[x] = 0xff000000u | (seed >> 8);
        }
    }
    const QString path =
        file(QStringLiteral("noise.png"), GeneratedMedia::encodedImage(noise, "PNG"));
    // Makes sure that the file really is over the budget; otherwise the checks below would say
    // nothing about shrinking.
    ASSERT_GT(QFileInfo(path).size(), 5'000'000);
    ASSERT_TRUE(view()->attachmentIntake().insertImageFile(path, std::nullopt));
    ASSERT_EQ(images().size(), 1);
    const FloatingImage image = images().first();
    EXPECT_LE(bytesOf(image).size(), 5'000'000);
    // The PNG became a JPEG on the way, and the extension must follow the bytes.
    EXPECT_EQ(image.fileExtension, QStringLiteral("jpg"));
    // The natural size must be that of the kept picture, not the 2400 by 2000 of the source.
    EXPECT_EQ(QImage::fromData(bytesOf(image)).size(),
              QSize(int(image.naturalWidth), int(image.naturalHeight)));
}

TEST_F(DropRoutingTest, ImageDataOnThePasteboardBecomesAnImageAndTextAloneDoesNot)
{
    QMimeData text;
    text.setText(QStringLiteral("hello"));
    // Text alone is answered with false, which leaves it for another taker.
    EXPECT_FALSE(view()->attachmentIntake().attachImageFromPasteboard(text, std::nullopt));

    QMimeData data;
    data.setData(QStringLiteral("image/png"),
                 GeneratedMedia::encodedImage(dropRoutingPicture(20, 10), "PNG"));
    EXPECT_TRUE(view()->attachmentIntake().attachImageFromPasteboard(data, Point{100, 100}));
    ASSERT_EQ(images().size(), 1);
    EXPECT_EQ(images().first().naturalWidth, 20);
}

TEST_F(DropRoutingTest, ADroppedImageFileIsTakenAsACopyAndAPlainTextDropAsText)
{
    const auto data = urls({pngFile(QStringLiteral("one.png"))});
    // drop() offers both copy and move, so the action checked below is the view's own choice.
    EXPECT_TRUE(drop(*data));
    EXPECT_EQ(images().size(), 1);
    // A file manager must not move the user's file away.
    EXPECT_EQ(lastDropAction, Qt::CopyAction);

    QMimeData text;
    text.setText(QStringLiteral("dropped words"));
    EXPECT_TRUE(drop(text, {30, 15}));
    EXPECT_TRUE(fixture.text().contains(QStringLiteral("dropped words")));
    EXPECT_EQ(images().size(), 1);
}

TEST_F(DropRoutingTest, SeveralFilesSplitIntoImagesAndTheFileIntakeWithoutTakingAnImageTwice)
{
    const QString text = file(QStringLiteral("read me.txt"), "words");
    // The text file stands between the images to show that they keep their order once it is sorted
    // out: the PNG first, the GIF second.
    const auto data = urls(
        {pngFile(QStringLiteral("a.png")), text, file(QStringLiteral("b.gif"), dropRoutingGIF)});
    EXPECT_TRUE(drop(*data));
    ASSERT_EQ(images().size(), 2);
    EXPECT_EQ(images().at(0).fileExtension, QStringLiteral("png"));
    EXPECT_EQ(images().at(1).fileExtension, QStringLiteral("gif"));
    // The text file is the file intake's; nothing of it became text in the note.
    EXPECT_FALSE(fixture.text().contains(QStringLiteral("read me")));
}

TEST_F(DropRoutingTest, DropsRestrictedToImagesTakeTheImageAndIgnoreThePDFSilently)
{
    view()->restrictDropsToImagesOnly = true;
    const auto data = urls(
        {pngFile(QStringLiteral("a.png")), file(QStringLiteral("paper.pdf"), "%PDF-1.4\n%%EOF\n")});
    // The drop counts as accepted although only one of its two files was used.
    EXPECT_TRUE(drop(*data));
    EXPECT_EQ(images().size(), 1);
    EXPECT_TRUE(services->alerts.isEmpty());
}

TEST_F(DropRoutingTest, AWebLinkIsNeverTakenByTheFileStepsAndReachesTheTextDrop)
{
    auto data = urls({QStringLiteral("https://example.com/page")});
    // The link travels as a URL and as text; the text is what must arrive in the note.
    data->setText(QStringLiteral("https://example.com/page"));
    EXPECT_TRUE(drop(*data, {30, 15}));
    EXPECT_TRUE(images().isEmpty());
    EXPECT_TRUE(fixture.text().contains(QStringLiteral("https://example.com/page")));

    // A view forwarding its drag reaches the same text drop.
    QMimeData forwarded;
    forwarded.setText(QStringLiteral("forwarded"));
    // Calls the text drop without any drag events; the null source means that no file card is
    // being dragged.
    EXPECT_TRUE(view()->textDrops().performDragOperation(forwarded, {30, 15}, nullptr));
    EXPECT_TRUE(fixture.text().contains(QStringLiteral("forwarded")));
}

TEST_F(DropRoutingTest, AFileCardDroppedBackOnItsOwnNoteIsSwallowed)
{
    const auto data = urls({pngFile(QStringLiteral("chip.png"))});
    FileAttachmentDragSource &source = FileAttachmentDragSource::shared();
    // Marks the drag as one that started in the very note it is dropped on.
    source.begin(noteID);
    // True although nothing is inserted: swallowing the drop counts as handling it, and it leaves
    // no undo step.
    EXPECT_TRUE(view()->textDrops().performDragOperation(*data, {120, 120}, &source));
    EXPECT_TRUE(images().isEmpty());
    EXPECT_EQ(noteHistory(*view()).undoActionName(), QString());

    // The same card from another note is taken.
    source.begin(QUuid::createUuid());
    EXPECT_TRUE(view()->textDrops().performDragOperation(*data, {120, 120}, &source));
    source.end();
    // Dragged by anything else, the file takes the ordinary road.
    EXPECT_TRUE(view()->textDrops().performDragOperation(*data, {120, 120}, nullptr));
    EXPECT_FALSE(images().isEmpty());
}

TEST_F(DropRoutingTest, AnImageDroppedOnAnAvatarBecomesTheContactsSquarePhoto)
{
    const QUuid card = addCard();
    // Closes the step that holds the new card, so the undo below takes back the photo and leaves
    // the card.
    endUndoStep();
    const auto data = urls({pngFile(QStringLiteral("face.png"), 400, 300)});
    // The middle of the avatar's square: 28 + 22 = 50 across and 30 + 22 = 52 down.
    EXPECT_TRUE(drop(*data, {50, 52}));
    EXPECT_TRUE(images().isEmpty());
    const auto photo = cards().record(card)->avatarData;
    ASSERT_TRUE(photo.has_value());
    // The picture was 400 by 300. The photo is square, and its side is 192 because the shorter
    // side of 300 is larger than that.
    EXPECT_EQ(QImage::fromData(*photo).size(), QSize(192, 192));
    EXPECT_EQ(noteHistory(*view()).undoActionName(), QStringLiteral("Change Contact Photo"));
    EXPECT_EQ(view()->contactPhotos().avatarDropHighlightedCardID(), std::nullopt);
    endUndoStep();
    view()->undo();
    EXPECT_FALSE(cards().record(card)->avatarData.has_value());
}

TEST_F(DropRoutingTest, AnAvatarDropTheContactIntakeRefusesFallsThroughToTheOrdinaryRoad)
{
    const QUuid card = addCard();
    // Not an image: the card is left alone and the drop is routed like any other.
    QMimeData text;
    text.setText(QStringLiteral("words"));
    // True because the text drop took the words, although the avatar under the pointer had no use
    // for them.
    EXPECT_TRUE(drop(text, {50, 52}));
    EXPECT_FALSE(cards().record(card)->avatarData.has_value());

    // Two images are one too many for a photo: told, and nothing else happens.
    const auto two = urls({pngFile(QStringLiteral("a.png")), pngFile(QStringLiteral("b.png"))});
    // Accepted although refused as a photo. Passing it on would have put both files into the note
    // as images.
    EXPECT_TRUE(drop(*two, {50, 52}));
    EXPECT_TRUE(images().isEmpty());
    ASSERT_EQ(services->alerts.size(), 1);
    EXPECT_EQ(services->alerts.first().message,
              QStringLiteral("Choose one image for this contact."));

    // A read-only view never takes a photo: the image lands as an image.
    view()->setReadOnly(true);
    const auto one = urls({pngFile(QStringLiteral("c.png"))});
    EXPECT_TRUE(view()->textDrops().performDragOperation(*one, {50, 52}, nullptr));
    EXPECT_FALSE(cards().record(card)->avatarData.has_value());
    EXPECT_EQ(images().size(), 1);
}

TEST_F(DropRoutingTest, TheAvatarUnderTheDragIsHighlightedAndEveryEndClearsIt)
{
    const QUuid first = addCard(20, 20);
    // This avatar's square spans 210 to 254 down, clear of the first one's 30 to 74; its middle is
    // at 200 + 32 = 232.
    const QUuid second = addCard(20, 200);
    QSignalSpy changes(view(), &MirvoTextView::avatarDropHighlightChanged);
    const auto data = urls({pngFile(QStringLiteral("face.png"))});

    // A point away from both avatars gives no signal at all, not even one that clears.
    dragMove(*data, {300, 300});
    EXPECT_EQ(changes.count(), 0);
    dragMove(*data, {50, 52});
    EXPECT_EQ(view()->contactPhotos().avatarDropHighlightedCardID(), first);
    dragMove(*data, {52, 54});
    // The pointer moved within the same avatar, so no second signal came.
    EXPECT_EQ(changes.count(), 1);
    // From one avatar to the other: exactly those two redraw.
    changes.clear();
    dragMove(*data, {50, 232});
    // The old avatar is switched off before the new one is switched on. Each signal carries the
    // card's id and its new state.
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(0).at(0).toUuid(), first);
    EXPECT_FALSE(changes.at(0).at(1).toBool());
    EXPECT_EQ(changes.at(1).at(0).toUuid(), second);
    EXPECT_TRUE(changes.at(1).at(1).toBool());

    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(view()->viewport(), &leave);
    EXPECT_EQ(view()->contactPhotos().avatarDropHighlightedCardID(), std::nullopt);

    // A refused drop clears it as well.
    dragMove(*data, {50, 52});
    QMimeData nothing;
    nothing.setData(QStringLiteral("application/x-unknown"), "?");
    // drop() sends its own enter and move over the avatar first, so the highlight has to be
    // cleared by the drop itself.
    EXPECT_FALSE(drop(nothing, {50, 52}));
    EXPECT_EQ(view()->contactPhotos().avatarDropHighlightedCardID(), std::nullopt);

    view()->setReadOnly(true);
    // In a read-only view the avatar takes no photo, so it must not light up as if it did.
    dragMove(*data, {50, 52});
    EXPECT_EQ(view()->contactPhotos().avatarDropHighlightedCardID(), std::nullopt);
}

TEST_F(DropRoutingTest, AnAvatarDropTellsWhyAnImageWasRefused)
{
    const QUuid card = addCard();
    struct Case
    {
        QString name;
        QByteArray bytes;
        QString message;
    };
    const QByteArray png = GeneratedMedia::encodedImage(dropRoutingPicture(40, 30), "PNG");
    // Zero bytes bring the PNG to exactly the limit. They follow the image's own end, so it still
    // decodes.
    QByteArray padded = png + QByteArray(ContactAvatarImage::largestInputBytes - png.size(), 0);
    // The limit itself is allowed: a file of exactly that size gives no alert, and one byte more
    // is refused.
    const QList<Case> cases{
        {QStringLiteral("exact.png"), padded, QString()},
        {QStringLiteral("big.png"), padded + '\0', QStringLiteral("Choose an image under 5 MB.")},
        {QStringLiteral("notes.png"), "just words",
         QStringLiteral("This image couldn\u2019t be added.")},
    };
    for (const Case &c : cases) {
        // Cleared for each case, so that the first alert found belongs to this case.
        services->alerts.clear();
        const auto data = urls({file(c.name, c.bytes)});
        // A refused image still counts as handled: its reason is told, and it does not land in the
        // note as a floating image.
        EXPECT_TRUE(drop(*data, {50, 52})) << c.name.toStdString();
        EXPECT_EQ(services->alerts.isEmpty() ? QString() : services->alerts.first().message,
                  c.message);
    }
    EXPECT_TRUE(images().isEmpty());

    // A pipe named like an image is refused at once instead of waiting for a writer.
    services->alerts.clear();
    const QString fifo = services->folder() + u"/drops/x.png";
    // Opening a pipe for reading normally blocks until something opens it for writing, so a plain
    // open would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(drop(*urls({fifo}), {50, 52}));
    EXPECT_LT(clock.elapsed(), 2000);
    ASSERT_EQ(services->alerts.size(), 1);
    EXPECT_EQ(services->alerts.first().message,
              QStringLiteral("This image couldn\u2019t be added."));
    // Set by the first case and still there after the refusals that followed, so a refusal must
    // not clear the old photo.
    EXPECT_TRUE(cards().record(card)->avatarData.has_value()) << "the exact-limit photo stays";
}

TEST_F(DropRoutingTest, AFileThatIsNoImageGivesWayToTheImageDataBesideIt)
{
    const QUuid card = addCard();
    auto data = urls({file(QStringLiteral("paper.pdf"), "%PDF-1.4\n")});
    // PNG comes before JPEG: the PNG here is 60 pixels high, the JPEG 30.
    data->setData(QStringLiteral("image/jpeg"),
                  GeneratedMedia::encodedImage(dropRoutingPicture(90, 30), "JPEG"));
    // Added after the JPEG, so the choice of the PNG cannot come from the order in which the
    // formats were set.
    data->setData(QStringLiteral("image/png"),
                  GeneratedMedia::encodedImage(dropRoutingPicture(90, 60), "PNG"));
    EXPECT_TRUE(view()->contactPhotos().takeContactPhotoFromPasteboard(*data, card));
    // The shorter side of the 90 by 60 PNG, since a side under 192 is not enlarged. The JPEG would
    // have given 30 by 30.
    EXPECT_EQ(QImage::fromData(*cards().record(card)->avatarData).size(), QSize(60, 60));

    // No HEIC decoder here: such data is told as an image that could not be added.
    QMimeData heic;
    // The length of 12 is given because the data starts with zero bytes, where a plain C string
    // would end. The literal is split because the "f" after \x18 would otherwise be read as
    // another hex digit.
    heic.setData(QStringLiteral("image/heic"), QByteArray("\0\0\0\x18"
                                                          "ftypheic",
                                                          12));
    EXPECT_TRUE(view()->contactPhotos().takeContactPhotoFromPasteboard(heic, card));
    ASSERT_EQ(services->alerts.size(), 1);
    // Taking the alert out empties the list, so the last check sees only what the calls below add.
    EXPECT_EQ(services->alerts.takeFirst().message,
              QStringLiteral("This image couldn\u2019t be added."));

    // Nothing usable: not taken, nothing said.
    const auto pdfOnly = urls({file(QStringLiteral("paper.pdf"), "%PDF-1.4\n")});
    EXPECT_FALSE(view()->contactPhotos().takeContactPhotoFromPasteboard(*pdfOnly, card));
    EXPECT_FALSE(
        view()->contactPhotos().takeContactPhotoFromPasteboard(*pdfOnly, QUuid::createUuid()));
    EXPECT_TRUE(services->alerts.isEmpty());
}

TEST_F(DropRoutingTest, OverlappingCardsGiveTheDropToTheTopMostPhoto)
{
    const QUuid below = addCard(20, 20);
    const QUuid above = addCard(24, 20);
    // The avatars span 28 to 72 and 32 to 76 across, so the point lies in both, and the card added
    // later is on top.
    EXPECT_EQ(view()->contactPhotos().contactCardIDForAvatarDrop({50, 52}), above);
    // Raising the view leaves the records alone, so the answer has to follow the order of the
    // views on screen.
    liveFloatingView(view()->floatingObjectHost(), below)->raise();
    EXPECT_EQ(view()->contactPhotos().contactCardIDForAvatarDrop({50, 52}), below);
    EXPECT_EQ(view()->contactPhotos().contactCardIDForAvatarDrop({300, 52}), std::nullopt)
        << "off the photos";
}

TEST(FileAttachmentDragSourceTest, TheDragCarriesAStagedCopyUnderItsNameAndOurFileName)
{
    QTemporaryDir folder;
    // The stored name differs from the display name, so "Report.pdf" can only come from the name
    // passed in.
    const QString stored = folder.path() + u"/0A1B.pdf";
    QFile out(stored);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("%PDF-1.4\n");
    // Closed before the copy is staged, so that the bytes are in the file and not still in the
    // buffer.
    out.close();
    // The staging folder lies inside the temporary folder, so the test leaves nothing in the
    // user's own.
    PrivateTemporaryRoot staging(folder.path() + u"/runtime");
    std::unique_ptr<QMimeData> data(
        FileAttachmentDragSource::mimeData(stored, QStringLiteral("Report.pdf"), staging));
    ASSERT_EQ(data->urls().size(), 1);
    EXPECT_TRUE(data->urls().first().isLocalFile());
    EXPECT_EQ(QFileInfo(data->urls().first().toLocalFile()).fileName(),
              QStringLiteral("Report.pdf"));
    EXPECT_EQ(data->data(QStringLiteral("com.mirvo.fileAttachmentFilename")), "Report.pdf");
    // Building the data does not start a drag; that takes a call to begin().
    EXPECT_FALSE(FileAttachmentDragSource::shared().draggingFileAttachment());
}
