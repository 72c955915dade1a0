/*
 * Exercises pasting a floating text box together with the objects lying on it, from the copied
 * bundle through to the target note's records and its attachment folder. A bundle holds the
 * records, file bytes keyed by object id, and URLs of staged files for what is too large to embed.
 * Some tests build it from a source note or a real key press, others fill it by hand. The paste
 * call can return while the attachment thread is still copying, so results are read once the
 * in-flight import count is back at zero. Checks look at the view's object host, the record fed by
 * its mutation reports, and the files on disk.
 */
#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "TestIntakeServices.h"
#include "TestSupport.h"
#include "editor/intake/AttachmentIntake.h"
#include "editor/textview/MirvoTextView.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "objects/text/TextBoxClipboardBundle.h"
#include "store/attachments/AttachmentIOQueue.h"

#include <QtCore/QDir>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A note's editor with its own attachment folder and temporary roots; object changes land in
// a note record, as the editor bridge hands them on.
class TextBoxBundlePasteNote
{
public:
    TextBoxBundlePasteNote()
    {
        editor.view->setIntakeServices(services);
        services->showNote(noteID, editor.view);
        // Each reported mutation is applied to `stored`, so that record shows what was handed on
        // and not what the host holds. A change the host made without reporting it would be
        // missing here, which is what the comparisons of `stored` with the live records can find.
        host().setRecordMutationHandler(
            [this](const FloatingKindSlotBase::RecordMutation &mutation) { mutation(stored); });
    }

    MirvoTextView &view() const { return *editor.view; }
    FloatingObjectHost &host() const { return editor.view->floatingObjectHost(); }
    // Returns a reference to the host's own list. The tests copy an element out before they go on
    // working with the note.
    template<class Record> const QList<Record> &records() const
    {
        return FloatingRecords<Record>::of(host());
    }
    // Tests call this once per kind, with the full list for that kind, before any paste or copy.
    template<class Record> void place(const QList<Record> &records)
    {
        FloatingRecords<Record>::reload(host(), records);
    }
    QString storedPath(const QUuid &id, const QString &extension) const
    {
        return services->attachmentFilePath(id, extension);
    }
    // Hidden files are listed too, so a partly written file left behind under a dot name would
    // upset the counts the tests compare.
    QStringList storedFiles() const
    {
        return QDir(services->attachmentFolder()).entryList(QDir::Files | QDir::Hidden);
    }
    // Pastes and waits until copies sent to the attachment thread have come back.
    void paste(const FloatingTextBoxClipboardBundle &bundle,
               const std::optional<QUuid> &footnoteID = std::nullopt)
    {
        // A true result means the bundle was taken up, not that each object arrived: the test with
        // failing writes goes through this same call and expects true as well.
        EXPECT_TRUE(view().attachmentIntake().pasteFloatingTextBoxBundle(bundle, footnoteID));
        EXPECT_TRUE(processEventsUntil(
            [this] { return view().attachmentIntake().inFlightFileImportCount == 0; }));
        // Closes the undo step, so that a later undo takes back the paste as a step of its own.
        endUndoStep();
    }

    // Declared before `editor`, so it is destroyed after it. It is shared because one test keeps
    // the services and their folder alive beyond the note.
    std::shared_ptr<TestIntakeServices> services = std::make_shared<TestIntakeServices>();
    QUuid noteID = QUuid::createUuid();
    TextViewFixture editor;
    NoteRecord stored;
};

// The default position is 10 right of and 10 below the box that textBoxBundlePasteBundle makes at
// 20, 30. No size is set in the record, so a size seen after a paste was filled in on the way.
FloatingFileAttachment textBoxBundlePasteFile(const QString &name, const QString &extension,
                                              double x = 30, double y = 40)
{
    FloatingFileAttachment file;
    file.id = QUuid::createUuid();
    file.filename = name;
    file.fileExtension = extension;
    file.x = x;
    file.y = y;
    return file;
}

FloatingVideo textBoxBundlePasteVideo(const QString &extension)
{
    FloatingVideo video;
    video.id = QUuid::createUuid();
    video.filename = u"clip." + extension;
    video.fileExtension = extension;
    video.x = 50;
    video.y = 60;
    return video;
}

// A file of `size` bytes whose first bytes tell it apart; sparse, so large ones cost nothing.
QByteArray textBoxBundlePasteWrite(const QString &path, qint64 size)
{
    const QByteArray head = QUuid::createUuid().toByteArray();
    writeBytes(path, head);
    // ReadWrite keeps the head just written, where WriteOnly alone would empty the file on
    // opening. The resize then cuts or extends: size 300 leaves the 38 characters of the id
    // followed by 262 zero bytes, size 10 keeps ten characters, and size 0 leaves an empty file.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadWrite) && file.resize(size));
    // Matches what is on disk for short files too: a size below 38 returns the shortened head, and
    // 0 returns nothing.
    return head.left(size);
}

// The copy side: the box and everything listed as lying on it, with their stored files, as
// the clipboard carries it. Files too large to embed are staged in `staging`, the program's
// clipboard folder.
FloatingTextBoxClipboardBundle textBoxBundlePasteCopy(const TextBoxBundlePasteNote &source,
                                                      const FloatingTextBox &box,
                                                      const PrivateTemporaryRoot &staging)
{
    TextBoxBundleSources sources;
    sources.images = source.records<FloatingImage>();
    sources.files = source.records<FloatingFileAttachment>();
    sources.videos = source.records<FloatingVideo>();
    sources.codeBlocks = source.records<FloatingCodeBlock>();
    sources.linkPreviews = source.records<FloatingLinkPreview>();
    sources.contactCards = source.records<FloatingContactCard>();
    sources.textBoxes = source.records<FloatingTextBox>();
    // Every placed object counts as lying on the box, whatever its position, so tests using this
    // helper don't depend on layout. The set also holds the id of `box` itself; the first test
    // finds just the box and the nested one after pasting, so the box is not carried as its own
    // content.
    QSet<QUuid> ids;
    for (FloatingKind kind :
         {FloatingKind::image, FloatingKind::file, FloatingKind::video, FloatingKind::codeBlock,
          FloatingKind::linkPreview, FloatingKind::contactCard, FloatingKind::textBox})
        for (const QUuid &id : source.host().slot(kind).recordIDs())
            ids.insert(id);
    sources.containedIDs = ids;
    // Gives a path whether or not a file exists there. The lambda refers to `source`, which has to
    // outlive the build call below.
    sources.attachmentFilePath = [&source](const QUuid &id, const QString &extension) {
        return std::optional<QString>(source.storedPath(id, extension));
    };
    sources.videoFilePath = sources.attachmentFilePath;
    sources.stagingRoot = staging;
    const auto bundle = TextBoxClipboardBundle::build(box, sources);
    // Through the clipboard's own form, as the paste chain reads it.
    return *ClipboardFormats::decodeJson<FloatingTextBoxClipboardBundle>(
        ClipboardFormats::encodeJson(bundle));
}

// Starts without embedded bytes or staged files. A test that wants an object's file to arrive adds
// an entry under that object's id, since the id is the one link between a record and its file.
FloatingTextBoxClipboardBundle textBoxBundlePasteBundle(QList<FloatingFileAttachment> files)
{
    FloatingTextBoxClipboardBundle bundle;
    bundle.box.id = QUuid::createUuid();
    bundle.box.x = 20;
    bundle.box.y = 30;
    bundle.files = std::move(files);
    return bundle;
}

template<class Record> Point textBoxBundlePasteOrigin(const Record &record)
{
    return {record.x, record.y};
}

} // namespace

TEST(TextBoxBundlePaste, EveryCarriedObjectArrivesUnderANewIdAtTheBoxOffsetWithItsFile)
{
    TextBoxBundlePasteNote source;
    FloatingTextBox box;
    box.id = QUuid::createUuid();
    box.text = QStringLiteral("Trip");
    box.x = 20;
    box.y = 30;
    box.width = 260;
    box.height = 220;
    // The theme, font size and footnote link are set so that their loss shows: the pasted box
    // follows the note's colors, has no font size of its own and takes the footnote given to the
    // paste. The nested box below is the counterpart, as it keeps its teal theme and only loses
    // its footnote.
    box.colorTheme = FloatingObjectColorTheme::rose;
    box.fontSize = 30;
    box.footnoteID = QUuid::createUuid();
    FloatingTextBox nested;
    nested.id = QUuid::createUuid();
    nested.text = QStringLiteral("inner");
    nested.x = 40;
    nested.y = 50;
    nested.colorTheme = FloatingObjectColorTheme::teal;
    nested.footnoteID = QUuid::createUuid();
    source.place(QList<FloatingTextBox>{box, nested});

    FloatingImage image;
    image.id = QUuid::createUuid();
    image.x = 25;
    image.y = 35;
    image.footnoteID = QUuid::createUuid();
    source.place(QList<FloatingImage>{image});
    const FloatingFileAttachment file = textBoxBundlePasteFile(QStringLiteral("plan.pdf"), "pdf");
    source.place(QList<FloatingFileAttachment>{file});
    const FloatingVideo video = textBoxBundlePasteVideo(QStringLiteral("mov"));
    source.place(QList<FloatingVideo>{video});
    FloatingCodeBlock code;
    code.id = QUuid::createUuid();
    code.code = QStringLiteral("print(1)");
    code.x = 60;
    code.y = 70;
    source.place(QList<FloatingCodeBlock>{code});
    FloatingLinkPreview link;
    link.id = QUuid::createUuid();
    link.urlString = QStringLiteral("https://example.com");
    link.x = 70;
    link.y = 80;
    source.place(QList<FloatingLinkPreview>{link});
    FloatingContactCard contact;
    contact.id = QUuid::createUuid();
    contact.name = QStringLiteral("Jane");
    contact.x = 80;
    contact.y = 90;
    source.place(QList<FloatingContactCard>{contact});
    // The files have to exist before the bundle is built, because that is when they are embedded
    // or staged. The image record sets no extension, and its file is stored under png on both
    // sides.
    const QByteArray imageBytes =
        textBoxBundlePasteWrite(source.storedPath(image.id, QStringLiteral("png")), 300);
    const QByteArray fileBytes =
        textBoxBundlePasteWrite(source.storedPath(file.id, QStringLiteral("pdf")), 2'000);
    const QByteArray videoBytes =
        textBoxBundlePasteWrite(source.storedPath(video.id, QStringLiteral("mov")), 3'000);

    TextBoxBundlePasteNote target;
    // Staging uses the target's temporary root, since each fixture has its own and the paste looks
    // for staged files in the root of the note it pastes into.
    const auto bundle = textBoxBundlePasteCopy(source, box, target.services->smallTemporaryRoot());
    const QUuid footnote = QUuid::createUuid();
    target.paste(bundle, footnote);

    ASSERT_EQ(target.records<FloatingTextBox>().size(), 2);
    const FloatingTextBox pasted = target.records<FloatingTextBox>()[0];
    // The shift is measured from the box that arrived, so the test holds wherever the editor puts
    // it. If the box went from 20, 30 to 120, 130, the nested box at 40, 50 would have to arrive
    // at 140, 150.
    const Point offset{pasted.x - box.x, pasted.y - box.y};
    // One check for all kinds of carried object. The footnote must be gone even where the copy had
    // one, as with the image and the nested box: only the outer box is tied to the footnote passed
    // to the paste.
    const auto expectMoved = [&](const auto &copied, const auto &arrived) {
        EXPECT_NE(arrived.id, copied.id);
        EXPECT_EQ(arrived.x, copied.x + offset.x);
        EXPECT_EQ(arrived.y, copied.y + offset.y);
        EXPECT_EQ(arrived.footnoteID, std::nullopt);
    };
    EXPECT_EQ(pasted.text, box.text);
    EXPECT_EQ(pasted.footnoteID, footnote);
    EXPECT_EQ(pasted.colorTheme, FloatingObjectColorTheme::followNote);
    EXPECT_EQ(pasted.fontSize, std::nullopt);
    const FloatingTextBox pastedNested = target.records<FloatingTextBox>()[1];
    expectMoved(nested, pastedNested);
    EXPECT_EQ(pastedNested.colorTheme, FloatingObjectColorTheme::teal);

    ASSERT_EQ(target.records<FloatingImage>().size(), 1);
    const FloatingImage pastedImage = target.records<FloatingImage>()[0];
    expectMoved(image, pastedImage);
    // Once the image's file is stored, the record carries no bytes of its own. The test with
    // failing writes shows the other case, where the bytes stay in the record.
    EXPECT_EQ(pastedImage.data, std::nullopt);
    // 38 is the length of a UUID written with braces and hyphens, which is the head that tells the
    // file apart. The rest of the 300 bytes is zero and is not compared.
    EXPECT_EQ(bytesOf(target.storedPath(pastedImage.id, QStringLiteral("png"))).left(38),
              imageBytes);

    ASSERT_EQ(target.records<FloatingFileAttachment>().size(), 1);
    const FloatingFileAttachment pastedFile = target.records<FloatingFileAttachment>()[0];
    expectMoved(file, pastedFile);
    EXPECT_EQ(pastedFile.sizeBytes, 2'000);
    EXPECT_EQ(pastedFile.filename, file.filename);
    EXPECT_EQ(bytesOf(target.storedPath(pastedFile.id, QStringLiteral("pdf"))),
              bytesOf(source.storedPath(file.id, QStringLiteral("pdf"))));

    ASSERT_EQ(target.records<FloatingVideo>().size(), 1);
    const FloatingVideo pastedVideo = target.records<FloatingVideo>()[0];
    expectMoved(video, pastedVideo);
    EXPECT_EQ(pastedVideo.sizeBytes, 3'000);
    EXPECT_EQ(bytesOf(target.storedPath(pastedVideo.id, QStringLiteral("mov"))).size(), 3'000);

    ASSERT_EQ(target.records<FloatingCodeBlock>().size(), 1);
    expectMoved(code, target.records<FloatingCodeBlock>()[0]);
    ASSERT_EQ(target.records<FloatingLinkPreview>().size(), 1);
    expectMoved(link, target.records<FloatingLinkPreview>()[0]);
    ASSERT_EQ(target.records<FloatingContactCard>().size(), 1);
    expectMoved(contact, target.records<FloatingContactCard>()[0]);
    EXPECT_TRUE(target.services->alerts.isEmpty());
    // The record built from mutation reports has to equal the live list, so both arriving boxes
    // were reported with their final values.
    EXPECT_EQ(target.stored.floatingTextBoxes, target.records<FloatingTextBox>());

    // One step takes the whole paste back; the stored files stay for the store to own.
    EXPECT_EQ(noteHistory(target.view()).undoActionName(), QStringLiteral("Paste Text Box"));
    target.view().undo();
    // Read from `stored` and not from the host, so this also shows that the undo reports its
    // removals.
    EXPECT_TRUE(target.stored.floatingTextBoxes.isEmpty());
    EXPECT_TRUE(target.stored.floatingImages.isEmpty());
    EXPECT_TRUE(target.stored.floatingFileAttachments.isEmpty());
    EXPECT_TRUE(target.stored.floatingVideos.isEmpty());
    EXPECT_TRUE(target.stored.floatingContactCards.isEmpty());
}

TEST(TextBoxBundlePaste, CtrlCOnABoxCarriesTheObjectsWhoseViewsLieInItsBodyWithTheirFiles)
{
    TextBoxBundlePasteNote source;
    // File cards show once the note's look is known.
    source.host().setForegroundHex(QStringLiteral("333333"));
    FloatingTextBox box;
    box.id = QUuid::createUuid();
    box.text = QStringLiteral("Trip");
    box.x = 20;
    box.y = 20;
    box.width = 200;
    box.height = 180;
    source.place(QList<FloatingTextBox>{box});
    // The box covers x 20 to 220 and y 20 to 200. An image at 40, 50 with 60 by 40 points ends at
    // 100, 90 and lies inside, while one at y 600 starts far below the lower edge.
    const auto imageAt = [](double x, double y) {
        FloatingImage image;
        image.id = QUuid::createUuid();
        image.naturalWidth = 60;
        image.naturalHeight = 40;
        image.widthPoints = 60;
        image.x = x;
        image.y = y;
        image.recognizedText = QString();
        return image;
    };
    const FloatingImage inside = imageAt(40, 50);
    const FloatingImage below = imageAt(40, 600);
    source.place(QList<FloatingImage>{inside, below});
    const FloatingFileAttachment file =
        textBoxBundlePasteFile(QStringLiteral("plan.pdf"), "pdf", 40, 130);
    source.place(QList<FloatingFileAttachment>{file});
    const QByteArray imageBytes =
        textBoxBundlePasteWrite(source.storedPath(inside.id, QStringLiteral("png")), 300);
    // The image below the box gets a file as well, so its absence from the bundle can only come
    // from where it lies and not from a missing file.
    textBoxBundlePasteWrite(source.storedPath(below.id, QStringLiteral("png")), 300);
    const QByteArray fileBytes =
        textBoxBundlePasteWrite(source.storedPath(file.id, QStringLiteral("pdf")), 2'000);
    // What lies on the box is decided by the objects' views. Without this check, a view that was
    // not there would show up later as a wrong bundle and hide the cause.
    for (const QUuid &id : {box.id, inside.id, below.id, file.id})
        ASSERT_NE(source.host().liveView(id), nullptr);

    // The key press goes to the note's view, so the selection is what makes Ctrl+C copy this box.
    source.host().select(FloatingKind::textBox, box.id);
    QTest::keyClick(&source.view(), Qt::Key_C, Qt::ControlModifier);
    const auto bundle = ClipboardFormats::decodeJson<FloatingTextBoxClipboardBundle>(
        QGuiApplication::clipboard()->mimeData()->data(
            QString(ClipboardFormats::floatingTextBoxBundle)));
    ASSERT_TRUE(bundle);
    // Whole records are compared, ids and positions included: the copy side leaves them as they
    // are, and new ids are given out when pasting.
    EXPECT_EQ(bundle->box, box);
    EXPECT_EQ(bundle->images, QList<FloatingImage>{inside});
    EXPECT_EQ(bundle->files, QList<FloatingFileAttachment>{file});
    // The bytes are found under the ids of the copied objects. Comparing only the head is enough
    // to tell the two files apart.
    EXPECT_EQ(bundle->sidecars.value(inside.id).left(imageBytes.size()), imageBytes);
    EXPECT_EQ(bundle->sidecars.value(file.id).left(fileBytes.size()), fileBytes);
    EXPECT_EQ(bundle->sidecars.size(), 2) << "the image below the box stays out";

    // Another note takes the whole group with its files.
    TextBoxBundlePasteNote target;
    target.paste(*bundle);
    EXPECT_EQ(target.records<FloatingTextBox>().size(), 1);
    ASSERT_EQ(target.records<FloatingImage>().size(), 1);
    EXPECT_EQ(bytesOf(target.storedPath(target.records<FloatingImage>()[0].id,
                                        QStringLiteral("png")))
                  .left(imageBytes.size()),
              imageBytes);
    EXPECT_EQ(target.records<FloatingFileAttachment>().size(), 1);
}

TEST(TextBoxBundlePaste, IntoTheSameNoteTheFilesComeFromItsOwnStorage)
{
    TextBoxBundlePasteNote note;
    FloatingTextBox box;
    box.id = QUuid::createUuid();
    note.place(QList<FloatingTextBox>{box});
    FloatingImage image;
    image.id = QUuid::createUuid();
    image.fileExtension = QStringLiteral("jpg");
    note.place(QList<FloatingImage>{image});
    const FloatingFileAttachment file = textBoxBundlePasteFile(QStringLiteral("a.txt"), "txt");
    note.place(QList<FloatingFileAttachment>{file});
    textBoxBundlePasteWrite(note.storedPath(image.id, QStringLiteral("jpg")), 500);
    textBoxBundlePasteWrite(note.storedPath(file.id, QStringLiteral("txt")), 700);

    // A bundle whose copy could not carry the bytes (as from an older copy).
    FloatingTextBoxClipboardBundle bundle =
        textBoxBundlePasteCopy(note, box, note.services->smallTemporaryRoot());
    // The records still name their old ids, and the note's own folder has files under those ids,
    // so the paste can take the bytes from there.
    bundle.sidecars.clear();
    note.paste(bundle);

    // The originals stay at index 0 and the arrivals follow at index 1, which the lines below rely
    // on.
    ASSERT_EQ(note.records<FloatingImage>().size(), 2);
    ASSERT_EQ(note.records<FloatingFileAttachment>().size(), 2);
    const FloatingImage copy = note.records<FloatingImage>()[1];
    const FloatingFileAttachment fileCopy = note.records<FloatingFileAttachment>()[1];
    EXPECT_EQ(bytesOf(note.storedPath(copy.id, QStringLiteral("jpg"))),
              bytesOf(note.storedPath(image.id, QStringLiteral("jpg"))));
    EXPECT_EQ(bytesOf(note.storedPath(fileCopy.id, QStringLiteral("txt"))),
              bytesOf(note.storedPath(file.id, QStringLiteral("txt"))));
    EXPECT_EQ(fileCopy.sizeBytes, 700);
    // Relative positions hold within the note.
    const FloatingTextBox pasted = note.records<FloatingTextBox>()[1];
    // Differences are compared because the box may land elsewhere: the image must keep its
    // distance from the new box that it had from the old one.
    EXPECT_EQ(copy.x - pasted.x, image.x - box.x);
    EXPECT_EQ(fileCopy.y - pasted.y, file.y - box.y);
}

TEST(TextBoxBundlePaste, StagedFilesAreCopiedOnTheAttachmentThreadWithinTheLimits)
{
    TextBoxBundlePasteNote target;
    // Eight attachments are there beforehand, which leaves two places up to the note's ten. They
    // are records only, with no files on disk, so they don't add to the count of stored files
    // further down.
    QList<FloatingFileAttachment> held;
    for (int i = 0; i < 8; ++i)
        held.append(textBoxBundlePasteFile(QStringLiteral("held"), "txt"));
    target.place(held);

    // Staged as the copy side stages files too large to carry: in the clipboard folder.
    const QString staging = target.services->smallTemporaryRoot().path() + u"/clipboard/";
    // The order in the bundle decides who gets in. The PDF is refused, the zip becomes the ninth,
    // the empty file is refused, the late one becomes the tenth and the last finds no place. If
    // refused files used up places, the PDF and the zip would fill the ten and the late file would
    // be left out.
    FloatingFileAttachment pdf = textBoxBundlePasteFile(QStringLiteral("big.pdf"), "pdf");
    FloatingFileAttachment zip = textBoxBundlePasteFile(QStringLiteral("big.zip"), "zip");
    FloatingFileAttachment empty = textBoxBundlePasteFile(QStringLiteral("empty.txt"), "txt");
    FloatingFileAttachment late = textBoxBundlePasteFile(QStringLiteral("late.txt"), "txt");
    FloatingFileAttachment eleventh = textBoxBundlePasteFile(QStringLiteral("11.txt"), "txt");
    FloatingTextBoxClipboardBundle bundle =
        textBoxBundlePasteBundle({pdf, zip, empty, late, eleventh});
    const FloatingVideo video = textBoxBundlePasteVideo(QStringLiteral("mov"));
    bundle.videos = {video};
    // The map is optional and has to exist before `stage` inserts into it.
    bundle.stagedSidecarURLs.emplace();
    const auto stage = [&](const QUuid &id, const QString &name, qint64 size) {
        textBoxBundlePasteWrite(staging + name, size);
        bundle.stagedSidecarURLs->insert(id, QUrl::fromLocalFile(staging + name));
    };
    stage(pdf.id, QStringLiteral("big.pdf"), 30'000'000);
    stage(zip.id, QStringLiteral("big.zip"), 30'000'000);
    stage(empty.id, QStringLiteral("empty.txt"), 0);
    stage(late.id, QStringLiteral("late.txt"), 10);
    stage(eleventh.id, QStringLiteral("11.txt"), 10);
    stage(video.id, QStringLiteral("clip.mov"), 30'000'000);

    // Called directly and not through the helper, which would wait for the end and so miss the
    // state while copies are under way.
    EXPECT_TRUE(target.view().attachmentIntake().pasteFloatingTextBoxBundle(bundle, std::nullopt));
    // Under way: counted as an import, its bytes held against the note's budget.
    EXPECT_EQ(target.view().attachmentIntake().inFlightFileImportCount, 1);
    // One reservation and one import stand for the whole paste, although six files are staged.
    EXPECT_EQ(target.view().attachmentIntake().pendingMediaAttachmentReservations.size(), 1);
    EXPECT_TRUE(processEventsUntil(
        [&] { return target.view().attachmentIntake().inFlightFileImportCount == 0; }));

    // The 30,000,000-byte PDF is over its limit and the empty file has nothing; the zip and
    // the late file fill the note's ten, so the eleventh is left out. Media have no count.
    QStringList names;
    // Skips the eight held before the paste, so only arrivals are named.
    for (const FloatingFileAttachment &file : target.records<FloatingFileAttachment>().mid(8))
        names.append(file.filename);
    EXPECT_EQ(names, (QStringList{QStringLiteral("big.zip"), QStringLiteral("late.txt")}));
    EXPECT_EQ(target.records<FloatingFileAttachment>()[8].sizeBytes, 30'000'000);
    ASSERT_EQ(target.records<FloatingVideo>().size(), 1);
    EXPECT_EQ(target.records<FloatingVideo>()[0].sizeBytes, 30'000'000);
    // The zip, the late file and the video. Refused files leave nothing behind, not even a hidden
    // remainder.
    EXPECT_EQ(target.storedFiles().size(), 3);
    // Files left out because of a limit or because they are empty raise no alert, unlike files
    // whose write fails.
    EXPECT_TRUE(target.services->alerts.isEmpty());
    EXPECT_TRUE(target.view().attachmentIntake().pendingMediaAttachmentReservations.isEmpty());
    // The box arrives whatever its objects did.
    EXPECT_EQ(target.records<FloatingTextBox>().size(), 1);
}

TEST(TextBoxBundlePaste, FailedWritesAreNamedInOneAlertAndImagesKeepTheirBytes)
{
    TextBoxBundlePasteNote target;
    // Nothing can be stored: a file stands where the attachment folder belongs.
    QDir(target.services->attachmentFolder()).removeRecursively();
    // With a plain file at that path the folder can't be created, so every write fails. This works
    // for any account, while removed permissions would not stop an administrator.
    writeBytes(target.services->attachmentFolder(), "not a folder");

    const FloatingFileAttachment first = textBoxBundlePasteFile(QStringLiteral("a.txt"), "txt");
    const FloatingFileAttachment second = textBoxBundlePasteFile(QStringLiteral("b.txt"), "txt");
    FloatingTextBoxClipboardBundle bundle = textBoxBundlePasteBundle({first, second});
    FloatingImage image;
    image.id = QUuid::createUuid();
    bundle.images = {image};
    bundle.sidecars = {{first.id, "first"}, {second.id, "second"}, {image.id, "pixels"}};
    target.paste(bundle);

    // An attachment whose file could not be stored is dropped, because its record would point at
    // nothing. An image can hold its bytes in the record, so it stays and carries them there.
    EXPECT_TRUE(target.records<FloatingFileAttachment>().isEmpty());
    ASSERT_EQ(target.records<FloatingImage>().size(), 1);
    EXPECT_EQ(target.records<FloatingImage>()[0].data, QByteArray("pixels"));
    // Two failed files share one alert with a general message; the second half of the test has one
    // failure, and there the message gives the file's name.
    ASSERT_EQ(target.services->alerts.size(), 1);
    EXPECT_EQ(target.services->alerts[0].message, QStringLiteral("Couldn't attach some files"));
    EXPECT_TRUE(target.services->alerts[0].key.startsWith(QStringLiteral("attachment-write:")));
    EXPECT_EQ(target.records<FloatingTextBox>().size(), 1);

    // One failure names its file.
    TextBoxBundlePasteNote single;
    QDir(single.services->attachmentFolder()).removeRecursively();
    writeBytes(single.services->attachmentFolder(), "not a folder");
    // The bundle is used again with only the first file. Bytes for the second file and the image
    // are still in it, but no record refers to them any more, so they add neither an object nor a
    // failure.
    bundle.images.clear();
    bundle.files = {first};
    single.paste(bundle);
    ASSERT_EQ(single.services->alerts.size(), 1);
    EXPECT_EQ(single.services->alerts[0].message, QStringLiteral("Couldn't attach a.txt"));
}

TEST(TextBoxBundlePaste, AHostileBundleReachesNoFileOutsideTheTrustedFoldersAndStaysInRange)
{
    TextBoxBundlePasteNote target;
    QTemporaryDir elsewhere;
    const QString secret = elsewhere.filePath(QStringLiteral("secret.txt"));
    writeBytes(secret, "private words");
    // The folder has to exist before the link can be made in it.
    ASSERT_TRUE(target.services->smallTemporaryRoot().ensure());
    // The link lies in the temporary root but leads to the file outside. Its attachment must not
    // arrive, so the place of the link alone is not enough for a staged file to be read.
    const QString link = target.services->smallTemporaryRoot().path() + u"/link.txt";
    ASSERT_TRUE(QFile::link(secret, link));

    FloatingFileAttachment outside = textBoxBundlePasteFile(QStringLiteral("o.txt"), "txt");
    FloatingFileAttachment linked = textBoxBundlePasteFile(QStringLiteral("l.txt"), "txt");
    // The extension would lead out of the folder if it were put into a path, and arrives as dat.
    // The huge coordinates arrive within 1e6 on either side of zero.
    FloatingFileAttachment climbing =
        textBoxBundlePasteFile(QStringLiteral("c"), "../../x", 1e300, -1e300);
    // Blanks and outer dots fall away and the letters become lower case, so this arrives as png.
    // The next one has a dot in the middle and arrives as dat.
    FloatingFileAttachment dotted = textBoxBundlePasteFile(QStringLiteral("d"), " .PNG. ");
    FloatingFileAttachment tarball = textBoxBundlePasteFile(QStringLiteral("t"), "tar.gz");
    FloatingTextBoxClipboardBundle bundle =
        textBoxBundlePasteBundle({outside, linked, climbing, dotted, tarball});
    bundle.box.x = std::numeric_limits<double>::quiet_NaN();
    bundle.box.width = std::numeric_limits<double>::infinity();
    bundle.stagedSidecarURLs = QMap<QUuid, QUrl>{{outside.id, QUrl::fromLocalFile(secret)},
                                                 {linked.id, QUrl::fromLocalFile(link)}};
    // These three have their bytes with them, so an unusable extension changes the name of the
    // stored file but does not keep the attachment out.
    bundle.sidecars = {{climbing.id, "c"}, {dotted.id, "d"}, {tarball.id, "t"}};
    FloatingImage image;
    image.id = QUuid::createUuid();
    image.fileExtension = QStringLiteral("../../evil");
    image.y = -5e6;
    bundle.images = {image};
    bundle.sidecars.insert(image.id, "i");
    target.paste(bundle);

    QStringList extensions;
    for (const FloatingFileAttachment &file : target.records<FloatingFileAttachment>()) {
        extensions.append(file.fileExtension);
        // A NaN would fail these comparisons too, so they check that the coordinates are numbers
        // as well as in range.
        EXPECT_GE(file.x, -1e6);
        EXPECT_LE(file.x, 1e6);
        EXPECT_GE(file.y, -1e6);
        EXPECT_LE(file.y, 1e6);
    }
    // Only three of the five arrive: the two with staged files from outside are missing, and the
    // others keep their order.
    EXPECT_EQ(extensions,
              (QStringList{QStringLiteral("dat"), QStringLiteral("png"), QStringLiteral("dat")}));
    ASSERT_EQ(target.records<FloatingImage>().size(), 1);
    EXPECT_EQ(target.records<FloatingImage>()[0].fileExtension, QStringLiteral("dat"));
    EXPECT_EQ(target.records<FloatingImage>()[0].y, -1e6);
    // Every stored file lies in the attachment folder; nothing was read from outside.
    EXPECT_EQ(target.storedFiles().size(), 4);
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{"secret.txt"});
    const FloatingTextBox box = target.records<FloatingTextBox>()[0];
    // The infinite width is replaced by 200. For the NaN position the test asks only for a finite
    // number.
    EXPECT_EQ(box.width, 200);
    EXPECT_TRUE(std::isfinite(box.x));
}

TEST(TextBoxBundlePaste, ANoteClosedWhileItsFilesAreCopiedKeepsNothing)
{
    // Held by pointer so that the note can be destroyed in the middle of the test. The services
    // are kept separately, because their folder and alerts are examined afterwards.
    auto target = std::make_unique<TextBoxBundlePasteNote>();
    const std::shared_ptr<TestIntakeServices> services = target->services;
    const QString staged = services->smallTemporaryRoot().path() + u"/clipboard/a.txt";
    const FloatingFileAttachment file = textBoxBundlePasteFile(QStringLiteral("a.txt"), "txt");
    FloatingTextBoxClipboardBundle bundle = textBoxBundlePasteBundle({file});
    textBoxBundlePasteWrite(staged, 100);
    bundle.stagedSidecarURLs = QMap<QUuid, QUrl>{{file.id, QUrl::fromLocalFile(staged)}};
    // The image brings its bytes with it while the file is staged, so both ways of storing are
    // covered when the note goes away.
    FloatingImage image;
    image.id = QUuid::createUuid();
    bundle.images = {image};
    bundle.sidecars = {{image.id, "pixels"}};

    EXPECT_TRUE(target->view().attachmentIntake().pasteFloatingTextBoxBundle(bundle, std::nullopt));
    // The services stop pointing to the view before it is destroyed, as they outlive it here.
    services->showNote(target->noteID, nullptr);
    target.reset();
    // Waits for the work queued on the attachment thread; the next line then delivers what that
    // work sent back to this thread. In the other order, results could still be outstanding when
    // the folder is examined.
    AttachmentIOQueue::shared().drain();
    QCoreApplication::processEvents();

    EXPECT_TRUE(QDir(services->attachmentFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(services->alerts.isEmpty());
}
