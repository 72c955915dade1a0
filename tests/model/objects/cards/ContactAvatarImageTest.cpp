/*
 * Checks how a chosen picture becomes a small square JPEG for a contact, and how picture files are
 * read from disk. The helpers build real images in memory, forge a PNG header or write temporary
 * files, and the tests then look at the result or the exact Failure. The two steps are separate:
 * readFile limits size and file type without looking at the content, and normalizedData decides
 * whether the bytes are a usable image. Timers catch a refusal that first decodes a huge picture
 * or waits on a pipe.
 */
#include "model/objects/cards/ContactAvatarImage.h"

#include <QtCore/QBuffer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The transformation is stored beside the pixels as an orientation, not applied to them, so the
// reader has to turn the picture.
QByteArray encoded(const QImage &image, const char *format,
                   QImageIOHandler::Transformations transformation = {})
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setTransformation(transformation);
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

QImage picture(int width, int height)
{
    // A new QImage holds uninitialised pixels, so it is filled before use.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    return image;
}

// The CRC of a PNG chunk (over its type and data), so a rewritten header still reads.
quint32 pngChunkCRC(QByteArrayView bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        // The cast stops a negative char from being sign-extended, which would flip the upper 24
        // bits too.
        crc ^= quint8(byte);
        // The mask is all ones when the low bit is set and zero otherwise, so the polynomial is
        // applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

QString writeFile(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    // The file is flushed and closed when out goes out of scope, so the returned path names a
    // complete file.
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    return path;
}

} // namespace

TEST(ContactAvatarImageTest, PhotosAreTheCentredSquareOfAThumbnailWithinFiveMegabytes)
{
    struct Case
    {
        QSize picture;
        const char *format;
        int side;
    };
    // The sides fit a thumbnail at most 256 long that is never enlarged. 4000 × 3000 shrinks to
    // 256 × 192 and gives 192; 90 × 300 shrinks to 76.8 wide, rounded to 77; 100 × 60 is already
    // small enough and keeps 60.
    for (const Case &c : {Case{{4000, 3000}, "JPEG", 192}, Case{{400, 300}, "PNG", 192},
                          Case{{100, 60}, "PNG", 60}, Case{{90, 300}, "PNG", 77}}) {
        const auto photo = ContactAvatarImage::normalizedData(
            encoded(picture(c.picture.width(), c.picture.height()), c.format));
        ASSERT_TRUE(photo.has_value()) << c.picture.width();
        // The result is read as JPEG even when the input was PNG, so the output format does not
        // follow the input.
        EXPECT_EQ(QImage::fromData(*photo, "JPEG").size(), QSize(c.side, c.side));
    }

    // Bytes after the image's end still decode: pad to the exact limit and one past it.
    QByteArray padded = encoded(picture(40, 40), "PNG");
    padded.append(QByteArray(ContactAvatarImage::largestInputBytes - padded.size(), '\0'));
    EXPECT_TRUE(ContactAvatarImage::normalizedData(padded).has_value());
    // The picture is unchanged, so this one byte alone turns success into tooLarge.
    padded.append('\0');
    EXPECT_EQ(ContactAvatarImage::normalizedData(padded).error(),
              ContactAvatarImage::Failure::tooLarge);
    EXPECT_EQ(ContactAvatarImage::normalizedData("not an image").error(),
              ContactAvatarImage::Failure::invalidImage);
    EXPECT_EQ(ContactAvatarImage::normalizedData({}).error(),
              ContactAvatarImage::Failure::invalidImage);
}

TEST(ContactAvatarImageTest, ImagesBeyondThePixelLimitsAreRefusedFromTheirHeader)
{
    // A PNG header claiming 40,000 × 10 pixels, and one within the sides but past 50
    // megapixels: neither is decoded.
    for (const QSize size : {QSize(40'000, 10), QSize(8'000, 7'000)}) {
        QByteArray header = encoded(picture(1, 1), "PNG");
        // PNG stores its numbers with the high byte first: 40,000 is written as 00 00 9C 40.
        const auto put = [&header](int offset, quint32 value) {
            for (int i = 0; i < 4; ++i)
                header[offset + i] = char(value >> (24 - 8 * i));
        };
        // Eight bytes of signature, four of length and four of chunk type put the width at 16 and
        // the height at 20.
        put(16, quint32(size.width()));
        put(20, quint32(size.height()));
        // The checksum covers the 4 type bytes and 13 data bytes from offset 12, so it must be
        // worked out after both sizes are in place.
        put(29, pngChunkCRC(QByteArrayView(header).sliced(12, 17)));
        QBuffer buffer(&header);
        // Proves that Qt accepts the forged header, so the refusal below is not just a bad
        // checksum.
        ASSERT_EQ(QImageReader(&buffer).size(), size) << "the forged header reads";
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(ContactAvatarImage::normalizedData(header).error(),
                  ContactAvatarImage::Failure::invalidImage);
        EXPECT_LT(clock.elapsed(), 1000);
    }
}

TEST(ContactAvatarImageTest, AnOrientedPictureIsStoredUpright)
{
    // Red on the left, blue on the right, stored with a quarter turn clockwise: upright it
    // is red above blue.
    QImage stored(40, 20, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    // The temporary painter ends with this statement, so painting is finished before the image is
    // encoded.
    QPainter(&stored).fillRect(0, 0, 20, 20, Qt::red);
    const auto photo = ContactAvatarImage::normalizedData(
        encoded(stored, "JPEG", QImageIOHandler::TransformationRotate90));
    ASSERT_TRUE(photo.has_value());
    const QImage upright = QImage::fromData(*photo, "JPEG");
    // Upright the picture is 20 × 40, and its centred square spans rows 10 to 30. The colours meet
    // at row 20, which is row 10 of the result.
    ASSERT_EQ(upright.size(), QSize(20, 20));
    // JPEG is lossy, so the samples lie away from the colour edge and are compared with a
    // threshold.
    EXPECT_GT(QColor(upright.pixel(10, 3)).red(), 200);
    EXPECT_GT(QColor(upright.pixel(10, 16)).blue(), 200);
}

TEST(ContactAvatarImageTest, FilesAreReadOnlyUpToOneBytePastTheLimit)
{
    QTemporaryDir folder;
    // These bytes are no image, and readFile still returns them, since it does not judge content.
    const QByteArray limit(ContactAvatarImage::largestInputBytes, 'x');
    const auto exact = ContactAvatarImage::readFile(writeFile(folder, "exact.png", limit));
    ASSERT_TRUE(exact.has_value());
    EXPECT_EQ(exact->size(), ContactAvatarImage::largestInputBytes);
    EXPECT_EQ(ContactAvatarImage::readFile(writeFile(folder, "big.png", limit + "y")).error(),
              ContactAvatarImage::Failure::tooLarge);
    // An empty file is a successful read of no bytes; normalizedData is what refuses it.
    EXPECT_EQ(ContactAvatarImage::readFile(writeFile(folder, "empty.png", {}))->size(), 0);

    // Nothing that is not a regular file is read, and nothing waits for a writer.
    const QString fifo = folder.filePath("x.png");
    // Opening a pipe for reading normally blocks until something opens it for writing, so a plain
    // open would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(ContactAvatarImage::readFile(fifo).error(),
              ContactAvatarImage::Failure::invalidImage);
    EXPECT_LT(clock.elapsed(), 1000);
    // A folder, a missing file and a device all give the same failure as the pipe, so callers
    // cannot tell them apart by it.
    for (const QString &other :
         {folder.path(), folder.filePath("missing.png"), QStringLiteral("/dev/null")})
        EXPECT_EQ(ContactAvatarImage::readFile(other).error(),
                  ContactAvatarImage::Failure::invalidImage)
            << other.toStdString();

    // A link is followed to the file it names.
    const QString link = folder.filePath("link.png");
    ASSERT_TRUE(QFile::link(folder.filePath("exact.png"), link));
    EXPECT_EQ(ContactAvatarImage::readFile(link)->size(), ContactAvatarImage::largestInputBytes);
}
