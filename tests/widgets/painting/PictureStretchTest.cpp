/*
 * Checks a nearest-pixel stretch that writes straight into a target's memory. Source pixels are
 * numbered by place, so a result pixel tells which one it was taken from, and targets are filled
 * with a marker value beforehand, so an untouched one can be recognised. Results are held against
 * a sum in whole numbers, against Qt's own unsmoothed draw and against one another.
 */
#include "widgets/painting/PictureStretch.h"

#include <QtCore/QRect>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Every pixel told apart by its place: x in the low twelve bits, y in the next twelve.
QImage numbered(int width, int height)
{
    // The two numbers fill the 24 colour bits and alpha stays full: x 3, y 2 becomes 0xff002003.
    // Sizes must stay within 4096 each way, or x would run into y.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, 0xff000000u | uint(y) << 12 | uint(x));
    }
    return picture;
}

QPoint placeOf(QRgb pixel)
{
    // The second mask also strips the alpha bits, which the shift brings down above y.
    return {int(pixel & 0xfff), int(pixel >> 12 & 0xfff)};
}

// The target has the size of the area, not of the whole stretch, so the area's top left lands on
// the target's 0, 0.
QImage stretched(const QImage &picture, const QSize &size, const QRect &area,
                 QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage target(area.size(), format);
    target.fill(0x12345678);
    PictureStretch::nearestInto(picture, size, area, target.bits(), target.bytesPerLine(),
                                format == QImage::Format_RGB32);
    return target;
}

} // namespace

TEST(PictureStretchTest, EachPixelTakesTheSourcePixelUnderItsCentreLikeAnUnsmoothedDraw)
{
    const struct
    {
        QSize picture;
        // Up, down, unchanged, and one that narrows five columns to one while spreading one row
        // over nine; the last two are large, where a rounding error would have room to add up.
        QSize size;
    } cases[] = {{{3, 2}, {7, 5}},   {{8, 6}, {3, 4}},     {{4, 4}, {4, 4}},
                 {{5, 1}, {1, 9}},   {{302, 402}, {487, 561}}, {{480, 560}, {300, 400}}};
    for (const auto &[pictureSize, size] : cases) {
        const QImage picture = numbered(pictureSize.width(), pictureSize.height());
        const QImage result = stretched(picture, size, QRect(QPoint(), size));
        // Qt's own unsmoothed stretch picks the same pixels, but for a centre on the line
        // between two, which its rounding may give to either.
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        // The painter is a temporary and ends with this statement, so the image is finished before
        // its pixels are read.
        QPainter(&drawn).drawImage(QRectF(QPointF(), QSizeF(size)), picture);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                // The centre of target column x lies at x + 1/2; scaled to the source and doubled
                // to stay in whole numbers it gives this division, rounded down. From 3 columns to
                // 7, x 1 gives 9 / 14 = 0, x 2 gives 15 / 14 = 1 and x 5 gives 33 / 14 = 2.
                const int fromX = (2 * x + 1) * pictureSize.width() / (2 * size.width());
                const int fromY = (2 * y + 1) * pictureSize.height() / (2 * size.height());
                ASSERT_EQ(result.pixel(x, y), picture.pixel(fromX, fromY))
                    << pictureSize.width() << "x" << pictureSize.height() << " at " << x << ","
                    << y;
                const QPoint apart = placeOf(result.pixel(x, y)) - placeOf(drawn.pixel(x, y));
                ASSERT_LE(std::max(std::abs(apart.x()), std::abs(apart.y())), 1) << x << "," << y;
            }
        }
    }
}

TEST(PictureStretchTest, APartIsTheSameStretchCutAndTheTargetKeepsOrDropsAlpha)
{
    QImage picture(4, 4, QImage::Format_ARGB32_Premultiplied);
    picture.fill(qRgba(0x20, 0x40, 0x60, 0x80));
    // One odd pixel in the corner, so that position matters: doubled, it covers 6, 6 to 7, 7 of
    // the result.
    picture.setPixel(3, 3, qRgb(0, 0, 0xff));
    const QSize size(8, 8);
    const QImage whole = stretched(picture, size, QRect(QPoint(), size));
    // The area covers columns 3 to 6 and rows 5 to 7, so it starts in the middle of a doubled
    // pixel and takes in part of the odd corner.
    const QRect area(3, 5, 4, 3);
    EXPECT_EQ(stretched(picture, size, area), whole.copy(area));

    // Premultiplied pixels as they are; over black where the target has no alpha.
    EXPECT_EQ(whole.pixel(0, 0), qRgba(0x20, 0x40, 0x60, 0x80));
    const QImage opaque = stretched(picture, size, QRect(QPoint(), size), QImage::Format_RGB32);
    // Premultiplied colours over black keep their values, so only the alpha changes, to full.
    EXPECT_EQ(opaque.pixel(0, 0), qRgb(0x20, 0x40, 0x60));
    EXPECT_EQ(opaque.pixel(7, 7), qRgb(0, 0, 0xff));
}

TEST(PictureStretchTest, WhatItCannotReadOrPlaceWritesNothing)
{
    const QImage grey = numbered(4, 4).convertToFormat(QImage::Format_Grayscale8);
    const QImage untouched = stretched(QImage(), {4, 4}, QRect(0, 0, 4, 4));
    // The same value stretched fills its target with before the call, so being equal to this means
    // that nothing was written.
    QImage marker(4, 4, QImage::Format_ARGB32_Premultiplied);
    marker.fill(0x12345678);
    EXPECT_EQ(untouched, marker);
    EXPECT_EQ(stretched(grey, {4, 4}, QRect(0, 0, 4, 4)), marker);
    // A part reaching outside the stretched size.
    EXPECT_EQ(stretched(numbered(4, 4), {4, 4}, QRect(2, 2, 4, 4)), marker);
}
