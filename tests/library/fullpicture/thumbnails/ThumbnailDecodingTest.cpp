/*
 * Feeds pictures made on the spot to ThumbnailDecoding and judges the answer by size, colour or
 * nullness. Pictures reach the decoder by two routes: as bytes held in the source, which need no
 * attachment folder, or as a file path, which is checked against the folder passed beside it.
 * Refusal has one form on both routes, a null image. Crops are fractions of the picture and are
 * tried directly through applyCrop as well as through a whole decode.
 */
#include "fullpicture/thumbnails/ThumbnailTestSupport.h"
#include "library/fullpicture/thumbnails/ThumbnailDecoding.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QPainter>
#include <cmath>
#include <limits>
#include <sys/stat.h>

using namespace ThumbnailTestSupport;

namespace {

// The empty second argument stands where a file source would need its attachment folder; sources
// that carry their bytes decode without one.
QImage decodedBytes(const QByteArray &bytes, std::optional<Rect> crop = std::nullopt)
{
    return ThumbnailDecoding::decodedImage(bytesSource(QStringLiteral("k"), bytes, crop), {});
}

} // namespace

TEST(ThumbnailDecodingTest, APhotoIsCappedAt384UprightAndCostsFourBytesAPixel)
{
    // The longer side sets the scale: 4000 becomes 384, so 3000 becomes 3000 × 384 / 4000 = 288.
    // The cost follows from the result, not the original: 384 × 288 × 4 = 442,368.
    const QImage photo = solidPicture({4000, 3000}, Qt::darkGreen);
    const QImage landscape = decodedBytes(GeneratedMedia::encodedImage(photo, "JPEG"));
    EXPECT_EQ(landscape.size(), QSize(384, 288));
    EXPECT_EQ(ThumbnailDecoding::imageCost(landscape), 442'368);

    // Orientation 6: stored landscape, shown turned a quarter.
    EXPECT_EQ(decodedBytes(GeneratedMedia::turnedQuarterJPEG(photo)).size(), QSize(288, 384));
    // A small picture is never enlarged.
    EXPECT_EQ(
        decodedBytes(GeneratedMedia::encodedImage(solidPicture({40, 30}, Qt::red), "PNG")).size(),
        QSize(40, 30));
}

TEST(ThumbnailDecodingTest, BytesNoDecoderTakesGiveNoPicture)
{
    // A PNG keeps width and height as big-endian four-byte numbers at offsets 16 and 20, so eight
    // bytes swapped in place leave the rest where it was; 0xEA60 is 60000. The length 8 must be
    // given because the literal starts with zero bytes.
    QByteArray hugeClaim = GeneratedMedia::encodedImage(solidPicture({1, 1}, Qt::red), "PNG");
    // The header claims 60000 × 60000 pixels over a single one.
    hugeClaim.replace(16, 8, QByteArray("\x00\x00\xEA\x60\x00\x00\xEA\x60", 8));
    const QByteArray cases[] = {QByteArray(), QByteArray("not a picture"),
                                QByteArray("\x89PNG\r\n\x1A\n broken"), hugeClaim};
    for (const QByteArray &bytes : cases)
        EXPECT_TRUE(decodedBytes(bytes).isNull()) << bytes.left(16).toHex().toStdString();
}

TEST(ThumbnailDecodingTest, CropsCutTheDecodedPictureOrLeaveItWhole)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case
    {
        // In fractions of the picture, measured from its top-left corner; no value means no crop.
        std::optional<Rect> crop;
        QSize size;
    };
    // Of 384 × 256, half each way is 192 × 128. The rectangle from 0.75 to 1.25 keeps only 0.75 to
    // 1, so 0.25 × 384 = 96 wide, and 0.001 × 256 is about a quarter of a pixel. Huge, NaN and
    // infinite values must fall back to the whole picture too.
    const Case cases[] = {
        {std::nullopt, {384, 256}},
        {Rect(0, 0, 1, 1), {384, 256}},
        {Rect(0.25, 0.25, 0.5, 0.5), {192, 128}},
        // Half outside: clipped to the picture.
        {Rect(0.75, 0.5, 0.5, 1), {96, 128}},
        // Wholly outside, or less than a pixel high: uncropped.
        {Rect(2, 2, 0.5, 0.5), {384, 256}},
        {Rect(0, 0, 0.5, 0.001), {384, 256}},
        {Rect(1e300, 0, 1e300, 1), {384, 256}},
        {Rect(nan, 0, 0.5, 0.5), {384, 256}},
        {Rect(0, 0, infinity, 0.5), {384, 256}},
    };
    const QImage picture = solidPicture({384, 256}, Qt::blue);
    for (const Case &c : cases) {
        const QImage cropped = ThumbnailDecoding::applyCrop(picture, c.crop);
        EXPECT_EQ(cropped.size(), c.size) << (c.crop ? QStringLiteral("%1 %2 %3 %4")
                                                           .arg(c.crop->x())
                                                           .arg(c.crop->y())
                                                           .arg(c.crop->width())
                                                           .arg(c.crop->height())
                                                           .toStdString()
                                                     : "none");
    }

    // The cut is taken from the top-left: the red quarter of a picture red there.
    QImage quartered = solidPicture({384, 256}, Qt::blue);
    // The painter is a temporary, so it has finished with the image by the end of this statement,
    // before the image is encoded.
    QPainter(&quartered).fillRect(0, 0, 192, 128, Qt::red);
    // At 384 wide the picture is not scaled, and PNG loses nothing, so both size and colour can be
    // compared exactly.
    const QImage corner =
        decodedBytes(GeneratedMedia::encodedImage(quartered, "PNG"), Rect(0, 0, 0.5, 0.5));
    EXPECT_EQ(corner.size(), QSize(192, 128));
    // The last pixel of the cut: were the cut one pixel further right or down, it would be blue.
    EXPECT_EQ(corner.pixelColor(191, 127), QColor(Qt::red));
    EXPECT_EQ(corner.pixelColor(0, 0), QColor(Qt::red));
}

TEST(ThumbnailDecodingTest, OnlyRegularFilesInsideTheAttachmentFolderAreRead)
{
    AttachmentFolder attachments;
    AttachmentFolder elsewhere;
    // The same good bytes go into both folders, so a refusal can only come from where or what the
    // file is.
    const QByteArray png = GeneratedMedia::encodedImage(solidPicture({40, 30}, Qt::red), "PNG");
    const QString inside = attachments.write(QStringLiteral("inside.png"), png);
    const QString outside = elsewhere.write(QStringLiteral("outside.png"), png);
    const QString link = attachments.folder.filePath(QStringLiteral("link.png"));
    ASSERT_TRUE(QFile::link(outside, link));
    const QString fifo = attachments.folder.filePath(QStringLiteral("fifo.png"));
    // Opening a pipe to read normally waits for a writer, and none comes here: a decoder that
    // simply opened it would hang rather than fail.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = attachments.folder.filePath(QStringLiteral("folder.png"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // One byte over the media ceiling, sparse on disk, a valid picture at its start.
    const QString oversized = attachments.write(QStringLiteral("oversized.png"), png);
    ASSERT_TRUE(QFile::resize(oversized, 300'000'001));
    // This path begins with the attachment folder's own path and then climbs out to its sibling,
    // so comparing the beginnings of the paths would wrongly let it in.
    const QString withDots = attachments.folder.filePath(
        QStringLiteral("../%1/outside.png").arg(QFileInfo(elsewhere.path()).fileName()));

    const auto decodes = [&](const QString &file) {
        return !ThumbnailDecoding::decodedImage(AttachmentFolder::fileSource(file),
                                                attachments.path())
                    .isNull();
    };
    // The control: the picture itself decodes, which gives the refusals below their meaning.
    EXPECT_TRUE(decodes(inside));
    for (const QString &refused : {outside, link, fifo, folder, oversized, withDots})
        EXPECT_FALSE(decodes(refused)) << refused.toStdString();
    EXPECT_TRUE(ThumbnailDecoding::decodedImage(AttachmentFolder::fileSource(inside), {}).isNull())
        << "no folder known yet: nothing is read";
}
