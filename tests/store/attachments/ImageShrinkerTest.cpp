/*
 * Follows a picture from clipboard or file to a finished attachment: the size guards, reading the
 * clipboard in order of preference, then keeping the source bytes or encoding new ones to meet a
 * budget. The helpers build inputs in memory from seeded noise or assembled GIF bytes, and the
 * results are checked by exact bytes, by type or by the pixel size read back from the output. The
 * copy record is state shared between calls, so the clipboard test that sets it also clears it.
 * The FIFO test reads on a second thread, because a read that hangs must not hang the whole run.
 */
#include "store/attachments/ImageShrinker.h"

#include "BmpHeader.h"
#include "TestSupport.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtGui/QImageReader>
#include <QtGui/QImageWriter>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Noise does not compress, so sizes are predictable and budgets bite.
QImage imageShrinkerNoise(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    // The fixed seed gives the same pixels on every run, so two images of equal size and format
    // are identical and their encoded sizes can be compared.
    QRandomGenerator random(7);
    for (int row = 0; row < height; ++row) {
        // The cast takes four bytes per pixel, so only 32-bit formats may be passed in. Alpha is
        // forced to 255, which leaves even an ARGB32 image opaque until a test changes a pixel.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(row));
        for (int column = 0; column < width; ++column)
            line[column] = random.generate() | 0xFF000000u;
    }
    return image;
}

// A quality of -1 leaves the choice to Qt's writer. A failed write is reported with EXPECT because
// ASSERT returns void and does not compile in a function that returns a value.
QByteArray imageShrinkerEncode(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

// A GIF of `frames` single-pixel frames, padded with a comment to at least `paddedTo` bytes.
QByteArray imageShrinkerGIF(int frames, qint64 paddedTo = 0)
{
    QByteArray bytes("GIF89a");
    // The lengths are passed explicitly because the literals contain zero bytes, where a plain C
    // string would end.
    bytes.append("\x01\x00\x01\x00\x80\x00\x00", 7);
    bytes.append("\x00\x00\x00\xff\xff\xff", 6);
    if (paddedTo > 0) {
        bytes.append("\x21\xfe", 2);
        // A GIF sub-block starts with its own length, which one byte limits to 255, so each block
        // adds 256 bytes.
        const QByteArray block = QByteArray(1, char(255)) + QByteArray(255, 'x');
        // Whole blocks are added, so the result overshoots a little. For 4'000'000 the loop starts
        // at 21 bytes and stops after 15'625 blocks at 4'000'021; the terminator, two frames of 23
        // bytes and the trailer bring the file to 4'000'069.
        while (bytes.size() < paddedTo)
            bytes.append(block);
        // A zero length ends the comment. Without it the frames that follow would be taken for
        // more comment data.
        bytes.append('\0');
    }
    for (int frame = 0; frame < frames; ++frame) {
        bytes.append("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8);
        bytes.append("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);
        bytes.append("\x02\x02\x44\x01\x00", 5);
    }
    bytes.append('\x3b');
    return bytes;
}

// Asks the reader for the size rather than decoding a whole image. Unreadable bytes give an
// invalid QSize, which equals none of the expected sizes, so a broken output fails the comparison.
QSize imageShrinkerSizeOf(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}

} // namespace

TEST(ImageShrinkerTest, SizeGuardsReadOnlyTheHeader)
{
    struct Case
    {
        qint32 width;
        qint32 height;
        bool acceptable;
    };
    // Two limits are probed on both sides. 10'000 x 5'000 is 50'000'000 pixels and passes, while
    // one more row makes 50'010'000 and fails. 32'769 x 1 has few pixels, so only the limit of
    // 32'768 on a side can refuse it. A side of zero is refused as well.
    for (const Case &c : {Case{1, 1, true}, Case{10'000, 5'000, true}, Case{10'000, 5'001, false},
                          Case{32'768, 1, true}, Case{32'769, 1, false}, Case{1, 32'769, false},
                          Case{0, 10, false}}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(c.width).arg(c.height).toStdString());
        EXPECT_EQ(ImageShrinker::isAcceptableImageData(bmpHeaderBytes(c.width, c.height)),
                  c.acceptable);
    }
    EXPECT_FALSE(ImageShrinker::isAcceptableImageData({}));
    EXPECT_FALSE(ImageShrinker::isAcceptableImageData("not an image at all"));
    // The SVG is well formed and small, so it is the format that is refused here, not the
    // dimensions.
    EXPECT_FALSE(ImageShrinker::isAcceptableImageData(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)"));
}

TEST(ImageShrinkerTest, FileGuardsTakeOnlyRegularFilesOfBoundedSize)
{
    QTemporaryDir dir;
    const QString good = dir.filePath("good.png");
    writeBytes(good, imageShrinkerEncode(imageShrinkerNoise(4, 4), "png"));
    EXPECT_TRUE(ImageShrinker::isAcceptableImageFile(good));

    const QString link = dir.filePath("link.png");
    ASSERT_TRUE(QFile::link(good, link));
    // The link points at the very file accepted above, so it is refused for being a link and not
    // for its content.
    EXPECT_FALSE(ImageShrinker::isAcceptableImageFile(link));
    EXPECT_FALSE(ImageShrinker::isAcceptableImageFile(dir.path()));
    EXPECT_FALSE(ImageShrinker::isAcceptableImageFile(dir.filePath("missing.png")));
    const QString empty = dir.filePath("empty.png");
    writeBytes(empty, {});
    EXPECT_FALSE(ImageShrinker::isAcceptableImageFile(empty));

    // A sparse file one byte over the limit, with a valid header.
    const QString huge = dir.filePath("huge.bmp");
    writeBytes(huge, bmpHeaderBytes(10, 10));
    QFile hugeFile(huge);
    // Resizing extends the file without writing data and leaves the header at its start intact.
    ASSERT_TRUE(hugeFile.resize(ImageShrinker::maximumSourceBytes + 1));
    EXPECT_FALSE(ImageShrinker::isAcceptableImageFile(huge));
    // Cutting off the one extra byte makes the same file acceptable. This shows that the limit is
    // inclusive and that the header was not the cause of the refusal.
    ASSERT_TRUE(hugeFile.resize(ImageShrinker::maximumSourceBytes));
    EXPECT_TRUE(ImageShrinker::isAcceptableImageFile(huge));
}

TEST(ImageShrinkerTest, AnimationNeedsAGIFOfSeveralFrames)
{
    EXPECT_TRUE(ImageShrinker::isAnimatedGIF(imageShrinkerGIF(2)));
    EXPECT_FALSE(ImageShrinker::isAnimatedGIF(imageShrinkerGIF(1)));
    EXPECT_FALSE(ImageShrinker::isAnimatedGIF(imageShrinkerEncode(imageShrinkerNoise(4, 4), "png")));
}

TEST(ImageShrinkerTest, KeepsSourceBytesThatFitInAKeptFormat)
{
    const QImage image = imageShrinkerNoise(300, 200);
    const QByteArray jpeg = imageShrinkerEncode(image, "jpeg", 95);
    // The budget equals the source size exactly, so bytes that just fit must come back unchanged.
    const auto kept = ImageShrinker::shrink(image, jpeg, QStringLiteral("image/jpeg"), jpeg.size());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->data, jpeg);
    EXPECT_EQ(kept->fileExtension, "jpg");
    EXPECT_EQ(kept->utType, "image/jpeg");
    EXPECT_TRUE(QRegularExpression("^image-[0-9a-f]{8}\\.jpg$").match(kept->filename).hasMatch())
        << kept->filename.toStdString();
    const auto again = ImageShrinker::shrink(image, jpeg, QStringLiteral("image/jpeg"), jpeg.size());
    // The same input gets a new name on each of these two calls, so the name cannot be derived
    // from the content alone.
    EXPECT_NE(again->filename, kept->filename);

    // Without a type, or in another format, the bytes are always encoded afresh.
    const QByteArray bmp = imageShrinkerEncode(image, "bmp");
    for (const std::optional<QString> &type :
         {std::optional<QString>(), std::optional<QString>(QStringLiteral("image/bmp"))}) {
        // The budget is far above the BMP's size, so only the missing type or the BMP format can
        // be the reason for encoding. The unchanged 300 x 200 shows that no scaling takes place
        // when the result fits.
        const auto fresh = ImageShrinker::shrink(image, bmp, type, 100'000'000);
        ASSERT_TRUE(fresh);
        EXPECT_EQ(fresh->fileExtension, "jpg");
        EXPECT_EQ(imageShrinkerSizeOf(fresh->data), QSize(300, 200));
    }
}

TEST(ImageShrinkerTest, AnimatedGIFsPassUpToTheirOwnLimit)
{
    // Decoding the GIF yields its first frame, which is the still picture to fall back on when the
    // animation itself can't be kept.
    const QImage frame = QImage::fromData(imageShrinkerGIF(2));
    const QByteArray small = imageShrinkerGIF(2, 4'000'000);
    // The file is about four times the given budget and is still kept byte for byte, so an
    // animated GIF is not held to that budget.
    const auto kept = ImageShrinker::shrink(frame, small, QStringLiteral("image/gif"), 1'000'000);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->fileExtension, "gif");
    EXPECT_EQ(kept->data, small);

    const QByteArray large = imageShrinkerGIF(2, 6'000'000);
    // At 6'000'000 bytes the animation is past its own limit as well. The frame is then encoded as
    // a still, and the ordinary budget applies again.
    const auto still = ImageShrinker::shrink(frame, large, QStringLiteral("image/gif"), 1'000'000);
    ASSERT_TRUE(still);
    EXPECT_NE(still->fileExtension, "gif");
    EXPECT_LT(still->data.size(), 1'000'000);
}

TEST(ImageShrinkerTest, OverBudgetImagesWalkTheLadder)
{
    // Full size first: a JPEG over budget comes back as a smaller JPEG of the same size.
    const QImage photo = imageShrinkerNoise(400, 300);
    const QByteArray jpeg = imageShrinkerEncode(photo, "jpeg", 100);
    // The budget is measured from a real encoding at quality 60, so it is reachable at full size
    // whichever JPEG encoder is installed, and the quality 100 source lies above it.
    const qint64 budget = imageShrinkerEncode(photo, "jpeg", 60).size();
    const auto smaller = ImageShrinker::shrink(photo, jpeg, QStringLiteral("image/jpeg"), budget);
    ASSERT_TRUE(smaller);
    EXPECT_EQ(smaller->fileExtension, "jpg");
    EXPECT_LE(smaller->data.size(), budget);
    EXPECT_EQ(imageShrinkerSizeOf(smaller->data), QSize(400, 300));

    // An opaque PNG over budget is tried as JPEG on the same row.
    const QByteArray png = imageShrinkerEncode(photo, "png");
    const auto asJPEG = ImageShrinker::shrink(photo, png, QStringLiteral("image/png"), budget);
    ASSERT_TRUE(asJPEG);
    EXPECT_EQ(asJPEG->fileExtension, "jpg");
    EXPECT_EQ(imageShrinkerSizeOf(asJPEG->data), QSize(400, 300));

    // Nothing fits: the last row, 1500 pixels at the lowest quality, whatever its size.
    const QImage wide = imageShrinkerNoise(2400, 600);
    const QByteArray wideJPEG = imageShrinkerEncode(wide, "jpeg", 90);
    // A budget of one byte can't be met, yet a result is still returned: callers can't take a
    // value to mean that the budget was kept. The width goes from 2400 to 1500, a factor of 0.625,
    // so 600 rows become 375.
    const auto last = ImageShrinker::shrink(wide, wideJPEG, QStringLiteral("image/jpeg"), 1);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->fileExtension, "jpg");
    EXPECT_EQ(imageShrinkerSizeOf(last->data), QSize(1500, 375));
}

TEST(ImageShrinkerTest, RealTransparencyStaysPNG)
{
    QImage image = imageShrinkerNoise(1600, 100, QImage::Format_ARGB32);
    // One half-transparent pixel among 160'000 is enough to rule out JPEG, which has no alpha
    // channel.
    image.setPixel(5, 5, qRgba(10, 20, 30, 128));
    const QByteArray png = imageShrinkerEncode(image, "png");
    const auto output = ImageShrinker::shrink(image, png, QStringLiteral("image/png"), 10'000);
    ASSERT_TRUE(output);
    EXPECT_EQ(output->fileExtension, "png");
    EXPECT_EQ(output->utType, "image/png");
    // Transparency outranks the budget: the PNG is returned although it is too large. It has still
    // been scaled to 1500 wide, where 100 rows become 93.75 and round to 94.
    EXPECT_GT(output->data.size(), 10'000);
    EXPECT_EQ(imageShrinkerSizeOf(output->data), QSize(1500, 94));
}

TEST(ImageShrinkerTest, RendersAndScansBitmaps)
{
    const QImage image = imageShrinkerNoise(3001, 1000);
    const auto full = ImageShrinker::renderBitmap(image, std::nullopt, std::nullopt);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->size(), QSize(3001, 1000));
    EXPECT_EQ(full->format(), QImage::Format_ARGB32);
    EXPECT_FALSE(ImageShrinker::hasTransparentPixels(*full));
    // The height rounds to the nearest pixel: 1000 * 1500 / 3001 is 499.8 and gives 500, while the
    // width of 2000 below gives 666.4 and thus 666. Always rounding down or always rounding up
    // would fail one of the two.
    EXPECT_EQ(ImageShrinker::renderBitmap(image, std::nullopt, 1500)->size(), QSize(1500, 500));
    const QByteArray jpeg = imageShrinkerEncode(image, "jpeg", 50);
    EXPECT_EQ(ImageShrinker::renderBitmap(image, jpeg, 2000)->size(), QSize(2000, 666));
    // Never scaled up, never below one pixel.
    EXPECT_EQ(ImageShrinker::renderBitmap(image, std::nullopt, 4000)->size(), QSize(3001, 1000));
    // A quarter of one row would round to zero and leave an empty image, so the height is held at
    // one.
    EXPECT_EQ(ImageShrinker::renderBitmap(QImage(6000, 1, QImage::Format_RGB32), std::nullopt, 1500)
                  ->size(),
              QSize(1500, 1));
    EXPECT_FALSE(ImageShrinker::renderBitmap(QImage(), std::nullopt, 1500));

    QImage almost = imageShrinkerNoise(20, 20, QImage::Format_ARGB32);
    EXPECT_FALSE(ImageShrinker::hasTransparentPixels(almost));
    // The last pixel is changed, and only by one step of alpha, so the scan has to reach the end
    // and count anything below 255.
    almost.setPixel(19, 19, qRgba(1, 2, 3, 254));
    EXPECT_TRUE(ImageShrinker::hasTransparentPixels(almost));
}

TEST(ImageShrinkerTest, ReadsTheClipboardInOrderOfPreference)
{
    QTemporaryDir dir;
    // The two pictures differ in size and format, so each result shows which source it was read
    // from.
    const QByteArray copied = imageShrinkerEncode(imageShrinkerNoise(3, 2), "png");
    const QByteArray typed = imageShrinkerEncode(imageShrinkerNoise(5, 4), "jpeg");
    const ImageShrinker::PasteboardStamp written{QStringLiteral("clipboard"), 4};
    ImageShrinker::setCopyRecord(ImageShrinker::CopyRecord{written, copied, Rect(0, 0, 0.5, 0.5)});

    QMimeData mime;
    mime.setData("image/jpeg", typed);
    mime.setData("image/webp", "not really webp");

    // The copied PNG is not in the MIME data at all, so getting its bytes back proves that the
    // record was used. It counts only while its stamp matches the one passed in.
    const auto own = ImageShrinker::readImage(mime, written);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->bytes, copied);
    EXPECT_EQ(own->type, "image/png");
    EXPECT_EQ(ImageShrinker::cachedCopy(written)->cropRect, Rect(0, 0, 0.5, 0.5));

    // The clipboard changed since: the record no longer speaks for it.
    const ImageShrinker::PasteboardStamp later{written.name, 5};
    EXPECT_FALSE(ImageShrinker::cachedCopy(later));
    const auto fromTyped = ImageShrinker::readImage(mime, later);
    ASSERT_TRUE(fromTyped);
    EXPECT_EQ(fromTyped->bytes, typed);
    EXPECT_EQ(fromTyped->type, "image/jpeg");
    EXPECT_EQ(fromTyped->image.size(), QSize(5, 4));
    // The record outlives this test unless it is cleared. Clearing it also means that the copied
    // bytes expected next can only come from the file.
    ImageShrinker::setCopyRecord(std::nullopt);

    // A file URL of an image wins over typed data; one of another file falls through.
    const QString picture = dir.filePath("picture.png");
    writeBytes(picture, copied);
    mime.setUrls({QUrl::fromLocalFile(picture)});
    const auto fromFile = ImageShrinker::readImage(mime, later);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->bytes, copied);
    EXPECT_EQ(fromFile->type, "image/png");

    const QString text = dir.filePath("notes.txt");
    writeBytes(text, "hello");
    mime.setUrls({QUrl::fromLocalFile(text)});
    EXPECT_EQ(ImageShrinker::readImage(mime, later)->bytes, typed);

    // Only a decoded image: no bytes, the type of the first image format offered.
    QMimeData whole;
    // The text file's URL is offered first and has to be passed over before the decoded image is
    // reached.
    whole.setUrls({QUrl::fromLocalFile(text)});
    whole.setImageData(imageShrinkerNoise(7, 7));
    const auto decoded = ImageShrinker::readImage(whole, later);
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->bytes);
    EXPECT_EQ(decoded->image.size(), QSize(7, 7));

    // Other image formats are decoded too, but never past the size guards.
    QMimeData bitmap;
    bitmap.setData("image/bmp", imageShrinkerEncode(imageShrinkerNoise(6, 3), "bmp"));
    EXPECT_EQ(ImageShrinker::readImage(bitmap, later)->image.size(), QSize(6, 3));
    QMimeData bomb;
    // One row over the pixel limit: 10'000 x 5'001 is refused here just as it is by the guard for
    // raw data.
    bomb.setData("image/bmp", bmpHeaderBytes(10'000, 5'001));
    EXPECT_FALSE(ImageShrinker::readImage(bomb, later));

    QMimeData nothing;
    nothing.setText("just words");
    EXPECT_FALSE(ImageShrinker::readImage(nothing, later));
}

TEST(ImageShrinkerTest, AFIFONamedOnTheClipboardNeverBlocks)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("picture.png");
    // The pipe has an image's file name, so its name gives no reason to skip it. Opening a FIFO
    // for reading normally waits until a writer appears, and here none does.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QByteArray typed = imageShrinkerEncode(imageShrinkerNoise(5, 4), "jpeg");
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(pipe)});
    mime.setData("image/jpeg", typed);

    auto read = std::async(std::launch::async,
                           [&] { return ImageShrinker::readImage(mime, {}); });
    if (read.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // Let the blocked reader go before failing.
        const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        FAIL() << "reading the clipboard waited on a FIFO";
    }
    const auto image = read.get();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->bytes, typed) << "the pipe is passed over for the typed data";
}

TEST(ImageShrinkerTest, WebPAndTIFFOffTheClipboardDecodeAndAreEncodedAfresh)
{
    // Both formats come from Qt image plugins, so a missing plugin is reported here rather than as
    // a puzzling decode failure further down.
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    ASSERT_TRUE(formats.contains("webp") && formats.contains("tiff"))
        << "scripts/install-deps.sh installs qt6-image-formats-plugins";
    const QImage image = imageShrinkerNoise(40, 30);
    const struct
    {
        const char *format;
        QString type;
        QString extension;
    } cases[] = {{"webp", QStringLiteral("image/webp"), QStringLiteral("jpg")},
                 // TIFF presumes alpha: PNG while it fits.
                 {"tiff", QStringLiteral("image/tiff"), QStringLiteral("png")}};
    for (const auto &c : cases) {
        QMimeData mime;
        mime.setData(c.type, imageShrinkerEncode(image, c.format, 100));
        const auto read = ImageShrinker::readImage(mime, {});
        ASSERT_TRUE(read) << c.format;
        EXPECT_EQ(read->image.size(), QSize(40, 30));
        EXPECT_EQ(read->type, c.type);
        // A 40 x 30 picture is far below this budget, so the new extension comes from the source
        // format and not from its size.
        const auto output = ImageShrinker::shrink(read->image, read->bytes, read->type, 5'000'000);
        ASSERT_TRUE(output) << c.format;
        EXPECT_EQ(output->fileExtension, c.extension) << c.format;
    }
}
