/*
 * Decodes a JPEG stored with a quarter turn, in full and under a size cap, and uses its two
 * colours to tell that it comes out upright.
 */
#include "GeneratedMedia.h"
#include "model/objects/media/ImageDecoding.h"

#include <QtGui/QPainter>
#include <gtest/gtest.h>

namespace {

// JPEG compression shifts colours slightly, so the test uses wide thresholds instead of exact red.
bool isReddishPixel(QRgb pixel)
{
    return qRed(pixel) > 200 && qBlue(pixel) < 60;
}

// Red on the left half, blue on the right.
QImage redAndBlueHalves(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The temporary painter is destroyed at the end of this statement, so painting has ended
    // before the image is returned.
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
    return image;
}

} // namespace

TEST(ImageDecodingTest, ATurnedJPEGIsScaledInItsFilesAxesAndComesOutTurned)
{
    // Stored 400 × 200, red on the left: shown 200 × 400, red on top.
    const QByteArray bytes = GeneratedMedia::turnedQuarterJPEG(redAndBlueHalves({400, 200}));
    const QImage whole = ImageDecoding::decodeCapped(bytes, 1024);
    EXPECT_EQ(whole.size(), QSize(200, 400));
    // The cap binds the longer side: 400 to 100 is a quarter, so 200 becomes 50.
    const QImage capped = ImageDecoding::decodeCapped(bytes, 100);
    ASSERT_EQ(capped.size(), QSize(50, 100)) << "not squeezed into the turned shape";
    EXPECT_TRUE(isReddishPixel(capped.pixel(25, 10)));
    EXPECT_FALSE(isReddishPixel(capped.pixel(25, 90)));
}
