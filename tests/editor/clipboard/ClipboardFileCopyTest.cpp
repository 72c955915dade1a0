/*
 * Checks what FileCopyWriter puts into a QMimeData for a stored file, with or without a display
 * name. Each test makes a file in a temporary folder, passes its path and a staging root to the
 * writer, and reads the formats back. A named file goes out as a staged copy, an unnamed one as
 * its own URL.
 */
#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/FileCopyWriter.h"
#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <gtest/gtest.h>

namespace {

class ClipboardFileCopyFixture : public ::testing::Test
{
protected:
    // A stored attachment: its file is named by an id, not by what it is.
    QString storeImage()
    {
        // The .dat ending says nothing of the content, so the image/png type expected later cannot
        // come from the stored name.
        const QString path = m_temporary.filePath(QStringLiteral("1C4F8E60.dat"));
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The format is spelled out because QImage::save would otherwise go by the suffix.
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    // Must stay above m_root, whose initializer asks it for a path.
    QTemporaryDir m_temporary;
    PrivateTemporaryRoot m_root{m_temporary.filePath(QStringLiteral("root"))};
};

} // namespace

TEST_F(ClipboardFileCopyFixture, NamedFileGoesOutStagedWithItsBytesAndImage)
{
    const QString stored = storeImage();
    QMimeData data;
    FileCopyWriter::write(data, stored, QStringLiteral("Photo.png"), m_root);

    ASSERT_EQ(data.urls().size(), 1);
    const QString staged = data.urls().first().toLocalFile();
    EXPECT_TRUE(PrivateTemporaryRoot::isInside(staged, m_root.path()));
    EXPECT_TRUE(staged.endsWith(u"/Photo.png"));
    EXPECT_EQ(data.data(QString(ClipboardFormats::fileAttachmentFilename)),
              QByteArray("Photo.png"));
    QFile file(stored);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared with the whole stored file, so a re-encoded image would fail even with equal
    // pixels.
    EXPECT_EQ(data.data(QStringLiteral("image/png")), file.readAll());
    EXPECT_EQ(qvariant_cast<QImage>(data.imageData()).size(), QSize(4, 3));
    EXPECT_EQ(data.data(QString(ClipboardFormats::fileAttachmentPayload)), QByteArray("1"));
}

TEST_F(ClipboardFileCopyFixture, UnnamedFileGoesOutAsItsUrlAlone)
{
    const QString stored = storeImage();
    QMimeData data;
    FileCopyWriter::write(data, stored, std::nullopt, m_root);

    EXPECT_EQ(data.urls(), QList<QUrl>{QUrl::fromLocalFile(stored)});
    // The format list is compared exactly, so an added image or filename format fails here.
    EXPECT_EQ(data.formats(), (QStringList{QStringLiteral("text/uri-list"),
                                           QString(ClipboardFormats::fileAttachmentPayload)}));
}

TEST_F(ClipboardFileCopyFixture, LargeOrVanishedFilesGiveNoBytes)
{
    const QString large = m_temporary.filePath(QStringLiteral("large"));
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte past the largest size; resize sets the length without building any content.
    ASSERT_TRUE(file.resize(FileCopyWriter::largestFileDataBytes + 1));
    file.close();

    QMimeData data;
    FileCopyWriter::write(data, large, QStringLiteral("Big.txt"), m_root);
    EXPECT_FALSE(data.hasFormat(QStringLiteral("text/plain")));
    EXPECT_EQ(data.urls().size(), 1);

    // A file gone before the copy still leaves its URL and the marker, never bytes.
    QMimeData gone;
    const QString missing = m_temporary.filePath(QStringLiteral("missing"));
    FileCopyWriter::write(gone, missing, QStringLiteral("Gone.txt"), m_root);
    EXPECT_EQ(gone.urls(), QList<QUrl>{QUrl::fromLocalFile(missing)});
    EXPECT_FALSE(gone.hasFormat(QStringLiteral("text/plain")));
    EXPECT_EQ(gone.data(QString(ClipboardFormats::fileAttachmentPayload)), QByteArray("1"));
}
