/*
 * Makes picture input for benchmarks: one function paints a picture in memory and the other turns
 * a picture into JPEG bytes.
 */
#pragma once

#include <QtCore/QBuffer>
#include <QtCore/QRandomGenerator>
#include <QtGui/QImage>
#include <QtGui/QImageWriter>

// Smooth gradients with grain: compresses like a photograph, not like noise or a flat fill.
inline QImage photoLike(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed repeats the same grain on every call, so runs stay comparable.
    QRandomGenerator random(11);
    for (int row = 0; row < height; ++row) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(row));
        for (int column = 0; column < width; ++column) {
            const int grain = int(random.bounded(24));
            // At width 256, column 255 gives 254; grain 23 makes 277, which the mask wraps to 21.
            line[column] = qRgb((column * 255 / width + grain) & 255,
                                (row * 255 / height + grain) & 255, (grain * 7) & 255);
        }
    }
    return image;
}

inline QByteArray jpegOf(const QImage &image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}
