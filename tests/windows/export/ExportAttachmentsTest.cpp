/*
 * Exercises how a note's attachments are named, counted and written to an export folder. A test
 * fills the record and supplies the bytes, either as stored files or inline in an image's data,
 * then calls exportAttachmentFiles with a target folder, or with std::nullopt to plan only. The
 * returned names, nameByID and missingCount are then compared with what is on disk.
 */
#include "WindowsFixture.h"
#include "model/inline/FileAttachment.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "model/objects/media/FloatingImage.h"
#include "store/attachments/AttachmentFolder.h"
#include "windows/export/ExportedAttachments.h"
#include "windows/export/NoteExport.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtGui/QImageWriter>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The buffer writes straight into bytes and the temporary writer is gone after this statement,
    // so bytes is complete at the return.
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

// 40 × 20: red on the left half, blue on the right.
QImage wideImage()
{
    QImage image(40, 20, QImage::Format_RGB32);
    for (int x = 0; x < 40; ++x) {
        for (int y = 0; y < 20; ++y)
            image.setPixelColor(x, y, x < 20 ? Qt::red : Qt::blue);
    }
    return image;
}

} // namespace

class ExportAttachmentsTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        startDesktop();
        record = note(u"body"_s, {100, 100, 300, 300});
        // Only a path is set here and no folder is made, so a test can tell by its absence that
        // nothing was written.
        target = exportDir.filePath(u"attachments"_s);
    }

    void storeFile(const QUuid &id, const QString &extension, const QByteArray &bytes)
    {
        // The path is built from both the id and the extension, so a test must pass the same pair
        // it sets on the attachment.
        writeBytes(AttachmentFolder(store->paths().attachments).filePath(id, extension), bytes);
    }

    QStringList written() const { return QDir(target).entryList(QDir::Files, QDir::Name); }

    QByteArray readExported(const QString &name) const
    {
        QFile file(target + u'/' + name);
        // A file that cannot be opened reads as empty, so a missing export fails the comparison
        // instead of ending the test.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    NoteRecord record;
    QTemporaryDir exportDir;
    QString target;
};

TEST_F(ExportAttachmentsTest, NamesAreUniqueWithinTheExportWhateverTheirCase)
{
    FileAttachment report;
    report.id = Identifier::make();
    report.filename = u"Report.pdf"_s;
    report.fileExtension = u"pdf"_s;
    FloatingFileAttachment other;
    other.id = Identifier::make();
    // Differs from the first name only in case, which a case-insensitive file system would treat
    // as the same file. The second one therefore gets " (2)" before its extension and keeps its
    // own spelling.
    other.filename = u"report.PDF"_s;
    other.fileExtension = u"pdf"_s;
    record.fileAttachments = {report};
    record.floatingFileAttachments = {other};
    storeFile(report.id, u"pdf"_s, "first");
    storeFile(other.id, u"pdf"_s, "second");

    const ExportedAttachments planned =
        desktop->room<NoteExport>().exportAttachmentFiles(record, std::nullopt);
    EXPECT_EQ(planned.names, (QStringList{u"Report.pdf"_s, u"report (2).PDF"_s}));
    EXPECT_EQ(planned.missingCount, 0);
    EXPECT_FALSE(QFileInfo::exists(target)) << "planning writes nothing";

    const ExportedAttachments exported =
        desktop->room<NoteExport>().exportAttachmentFiles(record, target);
    EXPECT_EQ(exported.names, planned.names);
    EXPECT_EQ(exported.nameByID.value(other.id), u"report (2).PDF"_s);
    EXPECT_EQ(readExported(u"Report.pdf"_s), "first");
    EXPECT_EQ(readExported(u"report (2).PDF"_s), "second");
}

TEST_F(ExportAttachmentsTest, ImagesAreCopiedAsStoredOrDrawnAsShown)
{
    const QByteArray jpeg = encoded(wideImage(), "jpeg");
    FloatingImage plain;
    plain.id = Identifier::make();
    plain.fileExtension = u"jpeg"_s;
    storeFile(plain.id, u"jpeg"_s, jpeg);
    FloatingImage turned = plain;
    // The copy needs an id and a stored file of its own, since two attachments with one id count
    // as one file.
    turned.id = Identifier::make();
    // The rotation means the image must be drawn anew, which makes it a PNG: image.png, although
    // its stored file is a JPEG.
    turned.rotation = std::numbers::pi / 2;
    storeFile(turned.id, u"jpeg"_s, jpeg);
    FloatingImage sunset;
    sunset.id = Identifier::make();
    // The spaces around the caption are trimmed for the file name. Being flipped, this image is
    // also drawn, here from inline data with no stored file.
    sunset.caption = u" Sunset "_s;
    sunset.isFlippedHorizontally = true;
    sunset.data = encoded(wideImage(), "png");
    FloatingImage inlineOnly;
    inlineOnly.id = Identifier::make();
    // The caption already ends in the image's extension, so no second one is added and the
    // capitals stay.
    inlineOnly.caption = u"photo.PNG"_s;
    inlineOnly.data = encoded(wideImage(), "png");
    record.floatingImages = {plain, turned, sunset, inlineOnly};

    const ExportedAttachments exported =
        desktop->room<NoteExport>().exportAttachmentFiles(record, target);
    EXPECT_EQ(exported.names, (QStringList{u"image.jpeg"_s, u"image.png"_s, u"Sunset.png"_s,
                                           u"photo.PNG"_s}));
    EXPECT_EQ(exported.missingCount, 0);
    EXPECT_EQ(readExported(u"image.jpeg"_s), jpeg) << "an untouched image is its stored file";
    const QImage upright = QImage::fromData(readExported(u"image.png"_s));
    ASSERT_EQ(upright.size(), QSize(20, 40)) << "turned a quarter, as the note shows it";
    // Red covers x below 20 in the 40 by 20 source. A clockwise quarter turn brings the left edge
    // to the top, so red covers y below 20 and blue the rest. The limit of 200 leaves room for
    // JPEG losses.
    EXPECT_GT(upright.pixelColor(10, 5).red(), 200) << "red on top after a clockwise turn";
    EXPECT_GT(upright.pixelColor(10, 35).blue(), 200);
    const QImage mirrored = QImage::fromData(readExported(u"Sunset.png"_s));
    ASSERT_EQ(mirrored.size(), QSize(40, 20));
    // Blue was on the right half, so finding it at x = 5 shows the flip was drawn.
    EXPECT_GT(mirrored.pixelColor(5, 10).blue(), 200);
    EXPECT_EQ(readExported(u"photo.PNG"_s), *inlineOnly.data);
}

TEST_F(ExportAttachmentsTest, WhatCannotBeExportedIsCountedAndKeepsItsName)
{
    FileAttachment notDownloaded;
    notDownloaded.id = Identifier::make();
    // No bytes are stored for this one, yet it still takes the name a.txt, so the next file of
    // that name becomes "a (2).txt".
    notDownloaded.filename = u"a.txt"_s;
    notDownloaded.fileExtension = u"txt"_s;
    FileAttachment present = notDownloaded;
    present.id = Identifier::make();
    storeFile(present.id, u"txt"_s, "here");
    // One identifier is one file: the chip wins over the image.
    FloatingImage sameID;
    sameID.id = present.id;
    FloatingImage undecodable;
    undecodable.id = Identifier::make();
    undecodable.rotation = 1;
    undecodable.data = QByteArray("not an image");
    record.fileAttachments = {notDownloaded, present};
    record.floatingImages = {sameID, undecodable};

    const ExportedAttachments exported =
        desktop->room<NoteExport>().exportAttachmentFiles(record, target);
    EXPECT_EQ(exported.names, QStringList{u"a (2).txt"_s});
    // The two are notDownloaded and undecodable. The image sharing the chip's id is neither
    // exported nor counted.
    EXPECT_EQ(exported.missingCount, 2);
    EXPECT_FALSE(exported.nameByID.contains(notDownloaded.id));
    EXPECT_EQ(written(), QStringList{u"a (2).txt"_s});

    // A folder that cannot be made counts every attachment.
    writeBytes(exportDir.filePath(u"blocked"_s), "a file");
    // The parent of this path is a regular file, so the folder cannot be created.
    const ExportedAttachments blocked = desktop->room<NoteExport>().exportAttachmentFiles(
        record, exportDir.filePath(u"blocked/attachments"_s));
    EXPECT_TRUE(blocked.names.isEmpty());
    // Now the present file counts too, giving three; the image with the repeated id still adds
    // nothing.
    EXPECT_EQ(blocked.missingCount, 3);
}

TEST_F(ExportAttachmentsTest, ANoteWithoutAttachmentsMakesNoFolder)
{
    const ExportedAttachments exported =
        desktop->room<NoteExport>().exportAttachmentFiles(record, target);
    EXPECT_TRUE(exported.names.isEmpty());
    EXPECT_EQ(exported.missingCount, 0);
    EXPECT_FALSE(QFileInfo::exists(target));
}
