/*
 * Checks what importing a shared note package does to the note store and the attachment folder. A
 * test builds notes and their payloads, turns them into a manifest plus attachment bytes, and lays
 * these out as a zip or as a folder. It hands the path to NoteExport, waits for the result, then
 * compares that result with the stored notes and the files on disk, so a refusal has to leave
 * nothing behind as well as report the right error. Existing notes, or a notes.json of a newer
 * format, are put in place before startDesktop.
 */
#include "../../WindowsFixture.h"
#include "model/export/shareable/ShareableAttachmentFileName.h"
#include "model/export/shareable/ShareableAttachmentPayload.h"
#include "model/export/shareable/ShareableNoteBundle.h"
#include "store/archive/ShareablePackageWriter.h"
#include "windows/export/NoteExport.h"
#include "windows/export/shareable/ShareableImportResult.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtGui/QImage>
#include <zip.h>

namespace {

using Kind = ShareableNoteBundle::Kind;
using Payloads = QHash<QUuid, ShareableAttachmentPayload>;

QByteArray pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the fill is what makes two calls with the same
    // size give the same picture.
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

ShareableAttachmentPayload inMemory(const QString &ext, Kind kind, const QByteArray &bytes)
{
    return {ext, kind, bytes};
}

class ShareableImportTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        // A fatal failure in SetUp makes googletest skip the test body, so no test tries to write
        // packages into a folder that was never created.
        ASSERT_TRUE(packages.isValid());
    }

    // Each attachment entry takes its byte count from the payload. A test that wants an entry and
    // its file to disagree therefore has to write other bytes into a folder package afterwards.
    ShareableNoteBundle bundleOf(const QList<NoteRecord> &notes, const Payloads &payloads) const
    {
        ShareableNoteBundle bundle;
        bundle.format = ShareableNoteBundle::formatName;
        bundle.formatVersion = ShareableNoteBundle::currentFormatVersion;
        bundle.exportedAt = Date(launchTime);
        bundle.notes = notes;
        // QHash iterates in no defined order, so the entries may be listed in any order and no
        // check may depend on it.
        for (auto payload = payloads.cbegin(); payload != payloads.cend(); ++payload)
            bundle.attachments.append(
                {payload.key(), payload->ext, payload->kind, payload->byteCount()});
        return bundle;
    }

    // A ".mirvonote" written by the package writer the export uses.
    QString package(const QList<NoteRecord> &notes, const Payloads &payloads = {},
                    const QString &name = QStringLiteral("shared.mirvonote"))
    {
        const ShareableNoteBundle bundle = bundleOf(notes, payloads);
        const auto manifest = bundle.encodedManifest(crypto);
        // A fatal ASSERT needs a function that returns void, so this records the failure and
        // value_or lets the helper go on to return a path.
        EXPECT_TRUE(manifest.has_value());
        const QString path = packages.filePath(name);
        const auto written = writeShareablePackage(bundle.attachments, manifest.value_or(""),
                                                   payloads, path);
        EXPECT_TRUE(written.has_value()) << (written ? QString() : written.error()).toStdString();
        return path;
    }

    // The same package laid out as a folder.
    QString folderPackage(const QList<NoteRecord> &notes, const Payloads &payloads)
    {
        const QString path = packages.filePath(QStringLiteral("folder.mirvonote"));
        // Creates the package folder along with its subfolder, so this has to come before the
        // manifest is written. The attachments folder stays empty: a caller that wants files in it
        // adds them itself.
        QDir().mkpath(path + u"/attachments");
        const ShareableNoteBundle bundle = bundleOf(notes, payloads);
        writeBytes(path + u"/manifest.json", bundle.encodedManifest(crypto).value_or(""));
        return path;
    }

    // Turns the callback into a return value by running the event loop until the answer is there.
    // If the wait ends without one, the check fails and the caller gets a failed result instead of
    // reading an empty optional.
    ShareableImportResult import(const QString &path)
    {
        std::optional<ShareableImportResult> result;
        desktop->room<NoteExport>().importShareableNote(
            path, [&](const ShareableImportResult &done) { result = done; });
        EXPECT_TRUE(processEventsUntil([&] { return result.has_value(); }));
        return result.value_or(ShareableImportResult::failed(QStringLiteral("no answer")));
    }

    QStringList attachmentFiles() const
    {
        // A folder that does not exist lists as empty, so a test can expect no files whether or
        // not the import created it. Hidden files count too, so a dot-named file left behind would
        // show up.
        return QDir(dataFolder() + u"/Attachments").entryList(QDir::Files | QDir::Hidden);
    }
    // Nothing of a failed or finished import stays in the data folder but what it stored.
    QStringList stagingLeftovers() const
    {
        // Without NoDotAndDotDot the list would hold "." and ".." and never be empty for an
        // existing folder.
        return QDir(dataFolder() + u"/.shared-note-import")
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir packages;
};

TEST_F(ShareableImportTest, ANoteWithAnImageAndItsLinkedNoteArriveAsNewNotes)
{
    startDesktop();
    const QByteArray picture = pngBytes(40, 30);
    // B is made first because A's reference needs its id, yet the package lists A first. The
    // results are expected in package order.
    NoteRecord b = note(QStringLiteral("B"), Rect(0, 0, 300, 200), false);
    NoteRecord a = note(QStringLiteral("A"), Rect(0, 0, 100, 100), false);
    FloatingImage image;
    image.id = Identifier::make();
    image.fileExtension = QStringLiteral("png");
    a.floatingImages = {image};
    FloatingNoteReference toB;
    toB.targetNoteID = b.id;
    FloatingNoteReference elsewhere;
    // The target of this reference is not in the package, so only the one to B may survive the
    // import.
    elsewhere.targetNoteID = Identifier::make();
    a.floatingNoteReferences = {toB, elsewhere};
    // The pin and the folder are set only so that the checks below can show that neither is
    // carried over.
    a.isPinned = true;
    a.folderIDs = {Identifier::make()};

    const ShareableImportResult result =
        import(package({a, b}, {{image.id, inMemory(QStringLiteral("png"), Kind::Image, picture)}}));

    ASSERT_TRUE(result.succeeded()) << result.failureText().toStdString();
    EXPECT_EQ(result.leftOutCount, 0);
    ASSERT_EQ(result.noteIDs.size(), 2);
    // New ids mean that an import cannot collide with the original notes, should they be in the
    // same store.
    EXPECT_FALSE(result.noteIDs.contains(a.id) || result.noteIDs.contains(b.id));
    const NoteRecord newA = stored(result.noteIDs.at(0));
    const NoteRecord newB = stored(result.noteIDs.at(1));
    EXPECT_EQ(newA.text, QStringLiteral("A"));
    ASSERT_EQ(newA.floatingNoteReferences.size(), 1);
    // The reference has to follow B to its new id; the old id would point at no imported note.
    EXPECT_EQ(newA.floatingNoteReferences.constFirst().targetNoteID, newB.id);
    ASSERT_EQ(newA.floatingImages.size(), 1);
    const QUuid newImage = newA.floatingImages.constFirst().id;
    EXPECT_NE(newImage, image.id);
    // Comparing the whole list shows both that the file is named after the new image id and that
    // there is no second file.
    EXPECT_EQ(attachmentFiles(), QStringList{Identifier::text(newImage) + u".png"});
    EXPECT_EQ(bytesOf(dataFolder() + u"/Attachments/" + attachmentFiles().constFirst()), picture);
    EXPECT_TRUE(stagingLeftovers().isEmpty());
    // Placed on the 1440 × 900 screen, stepped; only the first is open.
    // The store widens a window below its own smallest width; the place stays.
    EXPECT_EQ(newA.frame.origin, Point(620, 375));
    // Centring 300 by 200 on the screen gives (570, 350), and B sits one step of 18 from that: 570
    // + 18 = 588 and 350 - 18 = 332. A's (620, 375) is the centre for a size of 200 by 150, not
    // for its own 100 by 100, which would give (670, 400).
    EXPECT_EQ(newB.frame, Rect(588, 332, 300, 200));
    EXPECT_TRUE(newA.isOpen);
    EXPECT_FALSE(newB.isOpen);
    EXPECT_FALSE(newA.isPinned);
    EXPECT_TRUE(newA.folderIDs.isEmpty());
}

TEST_F(ShareableImportTest, TheNoteLimitCountsTheStoreAndTheBundle)
{
    QList<NoteRecord> seeded;
    // One below the limit of 200: two more notes make 201 and are refused, one more makes exactly
    // 200 and is accepted.
    for (int i = 0; i < 199; ++i)
        seeded.append(note(QString::number(i), Rect(0, 0, 300, 300), false));
    seedNotes(seeded);
    startDesktop();

    const QString two = package({note(QStringLiteral("1"), Rect(0, 0, 300, 300), false),
                                 note(QStringLiteral("2"), Rect(0, 0, 300, 300), false)});
    const ShareableImportResult refused = import(two);
    EXPECT_EQ(refused.error, ShareableImportError::NoteLimit);
    EXPECT_EQ(refused.failureText(),
              QStringLiteral("You've reached the maximum of 200 notes. Delete some before "
                             "creating another."));
    // There was room for one of the two notes, but a bundle goes in whole or not at all.
    EXPECT_EQ(store->notes().size(), 199);

    // A name of its own keeps this package from being written to the path of the first.
    const QString one = package({note(QStringLiteral("1"), Rect(0, 0, 300, 300), false)}, {},
                                QStringLiteral("one.mirvonote"));
    EXPECT_TRUE(import(one).succeeded());
    EXPECT_EQ(store->notes().size(), 200);
}

TEST_F(ShareableImportTest, AReadOnlyStoreRefusesWithNothingLeftBehind)
{
    QDir().mkpath(dataFolder());
    // Format version 99 is what puts the store into its read-only state, so the file has to exist
    // before the desktop starts.
    writeBytes(dataFolder() + u"/notes.json", R"({"formatVersion": 99, "notes": []})");
    startDesktop();
    ASSERT_TRUE(store->isReadOnlyForNewerFormat());
    NoteRecord a = note(QStringLiteral("A"), Rect(0, 0, 300, 300), false);
    FloatingImage image;
    image.id = Identifier::make();
    image.fileExtension = QStringLiteral("png");
    a.floatingImages = {image};

    // The note carries a valid image so that there is an attachment which could be left in either
    // folder when the store refuses.
    const ShareableImportResult result = import(
        package({a}, {{image.id, inMemory(QStringLiteral("png"), Kind::Image, pngBytes(8, 8))}}));

    EXPECT_FALSE(result.succeeded());
    EXPECT_FALSE(result.failureText().isEmpty());
    EXPECT_TRUE(store->notes().isEmpty());
    EXPECT_TRUE(attachmentFiles().isEmpty());
    EXPECT_TRUE(stagingLeftovers().isEmpty());
}

TEST_F(ShareableImportTest, PackagesThatAreNoneOrTooLargeAreRefusedBeforeAnyCopy)
{
    startDesktop();
    NoteRecord a = note(QStringLiteral("A"), Rect(0, 0, 300, 300), false);
    FileAttachment chip;
    chip.id = Identifier::make();
    chip.fileExtension = QStringLiteral("txt");
    a.fileAttachments = {chip};
    const QUuid unused = Identifier::make();

    // A zip whose attachment entry is a symbolic link is no package at all.
    const QString linked = packages.filePath(QStringLiteral("linked.mirvonote"));
    {
        // The manifest lists 11 bytes, the length of the target text that the entry below holds as
        // its data. The size therefore agrees, and the link type is what sets the entry apart.
        const ShareableNoteBundle bundle =
            bundleOf({a}, {{chip.id, inMemory(QStringLiteral("txt"), Kind::File, "/etc/passwd")}});
        const QByteArray manifest = bundle.encodedManifest(crypto).value();
        const QByteArray target = "/etc/passwd";
        int error = 0;
        zip_t *zip = zip_open(QFile::encodeName(linked).constData(), ZIP_CREATE, &error);
        ASSERT_NE(zip, nullptr);
        // With a last argument of 0, libzip neither copies nor frees the buffer. It reads the
        // bytes in zip_close, so manifest and target have to live until then.
        zip_file_add(zip, "manifest.json",
                     zip_source_buffer(zip, manifest.constData(), manifest.size(), 0), 0);
        const zip_int64_t index = zip_file_add(
            zip, ShareableAttachmentFileName::entryPath(chip.id, u"txt").toUtf8().constData(),
            zip_source_buffer(zip, target.constData(), target.size(), 0), 0);
        // For Unix entries the upper 16 bits of the external attributes hold the file mode. Octal
        // 0120000 marks a symbolic link and 0777 is its permissions, so the value is 0xA1FF0000.
        zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                         zip_uint32_t(0120777) << 16);
        ASSERT_EQ(zip_close(zip), 0);
    }
    // The unused entry is one byte over the limit for images and files, while the chip's single
    // byte is well within it.
    const QString tooLarge = package(
        {a}, {{chip.id, inMemory(QStringLiteral("txt"), Kind::File, "x")},
              {unused, inMemory(QStringLiteral("bin"), Kind::File,
                                QByteArray(ShareableNoteBundle::maxImageOrFileBytes + 1, 'x'))}},
        QStringLiteral("large.mirvonote"));
    const QString text = packages.filePath(QStringLiteral("text.mirvonote"));
    writeBytes(text, "not a zip");
    // A folder package that lists an attachment but has no "attachments" folder.
    const QString bare =
        folderPackage({a}, {{chip.id, inMemory(QStringLiteral("txt"), Kind::File, "x")}});
    // folderPackage always creates this folder, so it has to be taken away again.
    ASSERT_TRUE(QDir(bare + u"/attachments").removeRecursively());

    struct Case
    {
        QString path;
        ShareableImportError error;
        QString message;
    };
    const Case cases[] = {
        {linked, ShareableImportError::NotAPackage,
         QStringLiteral("This file isn’t a valid shared note.")},
        {text, ShareableImportError::NotAPackage,
         QStringLiteral("This file isn’t a valid shared note.")},
        {bare, ShareableImportError::NotAPackage,
         QStringLiteral("This file isn’t a valid shared note.")},
        {packages.filePath(QStringLiteral("missing.mirvonote")), ShareableImportError::NotAPackage,
         QStringLiteral("This file isn’t a valid shared note.")},
        // An entry no note uses still counts against its kind's limit.
        {tooLarge, ShareableImportError::TooLarge,
         QStringLiteral("This shared note is too large to import.")},
    };
    // One desktop serves all the cases, so the two checks after the loop cover every refusal
    // together.
    for (const Case &c : cases) {
        const ShareableImportResult result = import(c.path);
        EXPECT_EQ(result.error, c.error) << c.path.toStdString();
        EXPECT_EQ(result.failureText(), c.message);
    }
    EXPECT_TRUE(store->notes().isEmpty());
    EXPECT_TRUE(attachmentFiles().isEmpty());
}

// Six attachments, each but one with a different defect. The import still succeeds and counts the
// other five.
TEST_F(ShareableImportTest, AttachmentsThatCannotBeTakenInAreLeftOutAndCounted)
{
    startDesktop();
    // A temporary folder of its own, so that the link leads out of the package.
    QTemporaryDir outside;
    const QString secret = outside.filePath(QStringLiteral("secret.png"));
    // The same picture as the entry describes, so the linked file would match in size and content;
    // being a link is its only defect.
    writeBytes(secret, pngBytes(10, 10));
    NoteRecord a = note(QStringLiteral("A"), Rect(0, 0, 300, 300), false);
    const auto imageNamed = [](const QString &ext) {
        FloatingImage image;
        image.id = Identifier::make();
        image.fileExtension = ext;
        return image;
    };
    const FloatingImage linked = imageNamed(QStringLiteral("png"));
    const FloatingImage longer = imageNamed(QStringLiteral("png"));
    const FloatingImage notAnImage = imageNamed(QStringLiteral("png"));
    const FloatingImage good = imageNamed(QStringLiteral("png"));
    FloatingVideo avi;
    avi.id = Identifier::make();
    avi.fileExtension = QStringLiteral("avi");
    FileAttachment unlisted;
    unlisted.id = Identifier::make();
    unlisted.fileExtension = QStringLiteral("txt");
    a.floatingImages = {linked, longer, notAnImage, good};
    a.floatingVideos = {avi};
    a.fileAttachments = {unlisted};
    const QByteArray picture = pngBytes(10, 10);
    // These sizes go into the manifest. The files written below match them except for the longer
    // one.
    const Payloads payloads{
        {linked.id, inMemory(QStringLiteral("png"), Kind::Image, picture)},
        {longer.id, inMemory(QStringLiteral("png"), Kind::Image, picture)},
        {notAnImage.id, inMemory(QStringLiteral("png"), Kind::Image, "text, not pixels")},
        {good.id, inMemory(QStringLiteral("png"), Kind::Image, picture)},
        {avi.id, inMemory(QStringLiteral("avi"), Kind::Video, "RIFF")},
    };
    const QString path = folderPackage({a}, payloads);
    const auto file = [&](const QUuid &id) -> QString {
        return path + u'/' + ShareableAttachmentFileName::entryPath(id, u"png");
    };
    // A link to a picture elsewhere, a file one byte longer than its entry, a file that is no
    // image; the avi is no video the store takes; the chip has no entry.
    ASSERT_TRUE(QFile::link(secret, file(linked.id)));
    writeBytes(file(longer.id), picture + "x");
    // The same text as in the payload, so the size agrees and the content alone is wrong.
    writeBytes(file(notAnImage.id), "text, not pixels");
    writeBytes(file(good.id), picture);
    writeBytes(path + u'/' + ShareableAttachmentFileName::entryPath(avi.id, u"avi"), "RIFF");

    const ShareableImportResult result = import(path);

    ASSERT_TRUE(result.succeeded()) << result.failureText().toStdString();
    EXPECT_EQ(result.leftOutCount, 5);
    const NoteRecord imported = stored(result.noteIDs.constFirst());
    // Index 3 is the place of the good image in the original list. The note thus keeps the image
    // records before it even though their files were left out.
    EXPECT_EQ(attachmentFiles(),
              QStringList{Identifier::text(imported.floatingImages.at(3).id) + u".png"});
    EXPECT_TRUE(stagingLeftovers().isEmpty());
}

} // namespace
