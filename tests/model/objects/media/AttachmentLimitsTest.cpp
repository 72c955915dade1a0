/*
 * Checks the rules an attachment must meet: its extension, size ceiling, crop rectangle, file name
 * and, for avatars, the image header. Small builders write just enough of a GIF or WebP by hand,
 * often without real picture data, because readImageHeader and isAcceptableAvatarImageData judge
 * such bytes by their headers. Each rule is then tried on both sides of its limit. Input that
 * breaks a rule is handled in different ways: extensions and names get a replacement, crops become
 * absent and images are refused.
 */
#include "model/objects/media/AttachmentLimits.h"
#include "model/objects/media/ImageHeader.h"
#include "model/values/AttachmentFileName.h"
#include "model/values/Geometry.h"

#include <QtCore/QBuffer>
#include <QtCore/QtEndian>
#include <QtGui/QImage>
#include <gtest/gtest.h>

namespace {

QByteArray encodedImage(int width, int height, const char *format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::green);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return buffer.data();
}

// A GIF of the given frames, each one pixel of the global palette; written by hand since Qt
// writes no GIF.
QByteArray gif(quint16 width, quint16 height, int frames)
{
    // GIF stores its sizes with the low byte first, so 256 is written as 00 01.
    QByteArray bytes("GIF89a");
    bytes.append(char(width & 0xFF)).append(char(width >> 8));
    bytes.append(char(height & 0xFF)).append(char(height >> 8));
    bytes.append(char(0x80)).append('\0').append('\0'); // two-colour global table
    // Two colours of three bytes each, as the global table announced above requires.
    bytes.append(QByteArray(6, '\0'));
    // A GIF has no frame count in its header, so a reader has to walk these blocks to find a
    // second frame.
    for (int i = 0; i < frames; ++i) {
        bytes.append(QByteArray::fromHex("21F904000A000000"));     // graphic control
        bytes.append(QByteArray::fromHex("2C000000000100010000")); // image descriptor
        bytes.append(QByteArray::fromHex("02024C0100"));           // LZW data
    }
    bytes.append(char(0x3B));
    return bytes;
}

// A RIFF chunk is a four-letter name, a little-endian length and the data. Data of odd length is
// followed by a zero byte that the length does not count, and the next chunk would be misplaced
// without it.
QByteArray riffChunk(const char *fourcc, const QByteArray &data)
{
    QByteArray chunk(fourcc, 4);
    quint32 size = qToLittleEndian(quint32(data.size()));
    chunk.append(reinterpret_cast<const char *>(&size), 4).append(data);
    if (data.size() % 2)
        chunk.append('\0');
    return chunk;
}

QByteArray webp(const QByteArray &chunks)
{
    QByteArray bytes("RIFF");
    // The outer length counts the four letters WEBP and the chunks, but not the eight bytes before
    // them.
    quint32 size = qToLittleEndian(quint32(4 + chunks.size()));
    bytes.append(reinterpret_cast<const char *>(&size), 4).append("WEBP").append(chunks);
    return bytes;
}

// Builds the extended form with a canvas size and, if wanted, empty animation frames. There is no
// picture data, so only a reader of headers can accept it.
QByteArray extendedWebp(int width, int height, int animationFrames)
{
    QByteArray header(10, '\0');
    header[0] = char(animationFrames > 0 ? 0x02 : 0x00);
    // The canvas is stored as size minus one in three bytes, low byte first: 256 becomes 255, or
    // FF 00 00. A size of 0 would wrap round, so callers pass at least 1.
    const quint32 w = width - 1, h = height - 1;
    header[4] = char(w & 0xFF), header[5] = char((w >> 8) & 0xFF), header[6] = char(w >> 16);
    header[7] = char(h & 0xFF), header[8] = char((h >> 8) & 0xFF), header[9] = char(h >> 16);
    QByteArray chunks = riffChunk("VP8X", header);
    for (int i = 0; i < animationFrames; ++i)
        chunks += riffChunk("ANMF", QByteArray(16, '\0'));
    return webp(chunks);
}

// Builds a lossy WebP that stops after its frame header: three tag bytes, the three-byte start
// code and both sizes, with no compressed data.
QByteArray lossyWebp(quint16 width, quint16 height)
{
    QByteArray frame = QByteArray::fromHex("000000"
                                           "9D012A");
    frame.append(char(width & 0xFF)).append(char(width >> 8));
    frame.append(char(height & 0xFF)).append(char(height >> 8));
    return webp(riffChunk("VP8 ", frame));
}

} // namespace

TEST(AttachmentLimitsTest, ExtensionNormaliser)
{
    // Spaces, line ends and dots are trimmed from both ends and letters made small. What is left
    // must be 1 to 16 plain letters or digits; otherwise the whole extension becomes "dat". It is
    // not cut, so 17 letters give "dat" and not the first 16.
    const struct
    {
        QString extension;
        QString expected;
    } cases[] = {
        {QStringLiteral(" .JPG "), QStringLiteral("jpg")},
        {QStringLiteral("..mp4.."), QStringLiteral("mp4")},
        {QString(), QStringLiteral("dat")},
        {QStringLiteral("."), QStringLiteral("dat")},
        {QStringLiteral("   "), QStringLiteral("dat")},
        {QStringLiteral("tar.gz"), QStringLiteral("dat")},
        {QStringLiteral("x-y"), QStringLiteral("dat")},
        {QStringLiteral("abcdefghijklmnop"), QStringLiteral("abcdefghijklmnop")},
        {QStringLiteral("abcdefghijklmnopq"), QStringLiteral("dat")},
        {QStringLiteral("png\n"), QStringLiteral("png")},
        {QStringLiteral("p\u00E9g"), QStringLiteral("dat")},
        {QStringLiteral("../../x"), QStringLiteral("dat")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(normalizedAttachmentExtension(c.extension), c.expected)
            << c.extension.toStdString();
}

TEST(AttachmentLimitsTest, SizeCeilings)
{
    // Case and a leading dot do not matter, as MOV and .zip show.
    for (const char *media : {"MOV", ".zip", "wav", "mp4", "m4v", "mp3", "m4a", "aac"})
        EXPECT_EQ(maximumAttachmentBytes(QString::fromLatin1(media)), 300'000'000) << media;
    // The whole extension has to match: zipx begins with zip but gets the lower ceiling, and so
    // does an empty one.
    for (const char *other : {"zipx", "pdf", "gif", ""})
        EXPECT_EQ(maximumAttachmentBytes(QString::fromLatin1(other)), 25'000'000) << other;
}

TEST(AttachmentLimitsTest, CropRectangles)
{
    const double nan = std::nan("");
    // Crops are fractions of the picture, cut to the unit square. A start of −0.2 with width 0.5
    // ends at 0.3, so 0 to 0.3 remains. A negative width is turned round first: 0.5 with −0.25
    // becomes 0.25 to 0.5. A crop with no area left, or with a value that is not finite, becomes
    // absent.
    const struct
    {
        std::optional<Rect> rect;
        std::optional<Rect> expected;
    } cases[] = {
        {Rect(-0.2, 0.5, 0.5, 0.8), Rect(0, 0.5, 0.3, 0.5)},
        {Rect(0.5, 0.5, -0.25, 0.25), Rect(0.25, 0.5, 0.25, 0.25)},
        {Rect(0.2, 0.2, 0, 0.5), std::nullopt},
        {Rect(1.2, 0, 0.5, 0.5), std::nullopt},
        {Rect(0, 0, 1, 1), Rect(0, 0, 1, 1)},
        {Rect(0, -0.5, 1, 0.5), std::nullopt},
        {Rect(nan, 0, 1, 1), std::nullopt},
        {Rect(0, 0, std::numeric_limits<double>::infinity(), 1), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(normalizedCropRect(c.rect), c.expected);
}

TEST(AttachmentLimitsTest, AvatarSizesAtTheirLimits)
{
    // Each side may be 256 at most, so one long side is enough for a refusal even when the other
    // is 10.
    EXPECT_TRUE(isAcceptableAvatarImageData(encodedImage(256, 256, "PNG")));
    EXPECT_FALSE(isAcceptableAvatarImageData(encodedImage(257, 10, "PNG")));
    EXPECT_FALSE(isAcceptableAvatarImageData(encodedImage(10, 257, "JPEG")));
    EXPECT_TRUE(isAcceptableAvatarImageData(encodedImage(1, 1, "BMP")));
    EXPECT_TRUE(isAcceptableAvatarImageData(encodedImage(200, 100, "JPEG")));
    EXPECT_TRUE(isAcceptableAvatarImageData(gif(256, 256, 1)));
    // Two frames are refused at a size that would otherwise pass; the animated WebP below fails in
    // the same way.
    EXPECT_FALSE(isAcceptableAvatarImageData(gif(16, 16, 2)));
    EXPECT_TRUE(isAcceptableAvatarImageData(lossyWebp(256, 256)));
    EXPECT_FALSE(isAcceptableAvatarImageData(lossyWebp(257, 256)));
    EXPECT_TRUE(isAcceptableAvatarImageData(extendedWebp(256, 1, 0)));
    EXPECT_FALSE(isAcceptableAvatarImageData(extendedWebp(16, 16, 2)));
    EXPECT_FALSE(isAcceptableAvatarImageData(QByteArray("no image at all")));
    EXPECT_FALSE(isAcceptableAvatarImageData(QByteArray()));

    // The byte ceiling holds whatever the header says: exactly 262,144 is allowed.
    QByteArray atCeiling = encodedImage(8, 8, "PNG");
    // Zeros after the image leave its header as it was, so only the total length is being tested.
    atCeiling.append(QByteArray(262'144 - atCeiling.size(), '\0'));
    EXPECT_TRUE(isAcceptableAvatarImageData(atCeiling));
    atCeiling.append('\0');
    EXPECT_FALSE(isAcceptableAvatarImageData(atCeiling));
}

TEST(AttachmentLimitsTest, OnlyTheFiveFormatsAreRecognised)
{
    // Reduces the result to its format, or to nothing when the header is not recognised, so both
    // outcomes compare in one line.
    const auto formatOf = [](const QByteArray &bytes) {
        const auto header = readImageHeader(bytes);
        return header ? std::optional(header->format) : std::nullopt;
    };
    using Format = ImageHeader::Format;
    EXPECT_EQ(formatOf(encodedImage(3, 2, "PNG")), Format::png);
    EXPECT_EQ(formatOf(encodedImage(3, 2, "JPEG")), Format::jpeg);
    EXPECT_EQ(formatOf(encodedImage(3, 2, "BMP")), Format::bmp);
    EXPECT_EQ(formatOf(gif(3, 2, 1)), Format::gif);
    EXPECT_EQ(formatOf(lossyWebp(3, 2)), Format::webp);
    EXPECT_EQ(formatOf(QByteArray("<svg width='10' height='10'/>")), std::nullopt);
    // Qt can write this format, yet it is not recognised: the accepted list is narrower than what
    // Qt supports.
    EXPECT_EQ(formatOf(encodedImage(3, 2, "PPM")), std::nullopt);

    // Unequal sides, so a swapped width and height would be noticed.
    const auto header = readImageHeader(encodedImage(3, 2, "JPEG"));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->pixelWidth, 3);
    EXPECT_EQ(header->pixelHeight, 2);

    // A damaged header is refused, never read past its end.
    const QByteArray png = encodedImage(3, 2, "PNG");
    // A PNG's width is in bytes 16–19 and its height in 20–23. The cuts leave only the signature,
    // stop before the width, stop before the height, and lack the height's last byte.
    for (qsizetype cut : {8, 16, 20, 23})
        EXPECT_EQ(readImageHeader(png.left(cut)), std::nullopt) << cut;
}

TEST(AttachmentLimitsTest, FileNamesAreCleaned)
{
    // Slashes, colons and backslashes are removed, spaces and dots are trimmed from the ends, and
    // an empty result becomes "Untitled". Names are held to 100 bytes of UTF-8 by cutting the
    // stem: 95 + 5 for .jpeg, and 48 two-byte letters + 4 for .txt. An extension as long as
    // .verylongext is not kept, so the cut leaves 100 letters of the stem.
    const struct
    {
        QString name;
        QString expected;
    } cases[] = {
        {QStringLiteral("report.pdf"), QStringLiteral("report.pdf")},
        {QStringLiteral("../a/b:c\\d"), QStringLiteral("abcd")},
        {QStringLiteral("  .hidden. "), QStringLiteral("hidden")},
        {QStringLiteral("..."), QStringLiteral("Untitled")},
        {QString(120, u'x') + QStringLiteral(".jpeg"), QString(95, u'x') + QStringLiteral(".jpeg")},
        {QString(60, u'\u00E9') + QStringLiteral(".txt"),
         QString(48, u'\u00E9') + QStringLiteral(".txt")},
        {QString(120, u'x') + QStringLiteral(".verylongext"), QString(100, u'x')},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sanitizedFileName(c.name), c.expected) << c.name.toStdString();
}
