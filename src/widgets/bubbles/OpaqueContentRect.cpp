/*
 * Renders the image into a transparent bitmap and walks it row by row, widening four pixel bounds
 * around what passes the alpha test, then divides them back into points. The early exits hand back
 * the whole rect.
 */
#include "widgets/bubbles/OpaqueContentRect.h"

#include <QtCore/QRectF>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <algorithm>

QRectF opaqueContentRect(const QImage &image)
{
    constexpr int scale = 4;
    constexpr double visibleAlpha = 0.05;
    const QSizeF points = image.deviceIndependentSize();
    const QRectF whole(QPointF(0, 0), points);
    const int width = int(points.width() * scale);
    const int height = int(points.height() * scale);
    if (width <= 0 || height <= 0)
        return whole;
    QImage bitmap(width, height, QImage::Format_ARGB32);
    if (bitmap.isNull())
        return whole;
    bitmap.fill(Qt::transparent);
    {
        // Unsmoothed, so scaling up spreads no visible pixel past its own edge.
        QPainter painter(&bitmap);
        painter.drawImage(QRectF(0, 0, width, height), image);
    }
    int left = width;
    int right = -1;
    int top = height;
    int bottom = -1;
    for (int row = 0; row < height; ++row) {
        const auto *pixels = reinterpret_cast<const QRgb *>(bitmap.constScanLine(row));
        for (int column = 0; column < width; ++column) {
            // An alpha byte of 12 (0.047) is skipped, while 13 (0.051) counts as visible.
            if (qAlpha(pixels[column]) / 255.0 <= visibleAlpha)
                continue;
            left = std::min(left, column);
            right = std::max(right, column);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    if (right < 0)
        return whole;
    // The bounds are inclusive pixel indices, hence the + 1: columns 8 to 55 give a left of 2 and
    // a width of 48 / 4 = 12 points.
    return {double(left) / scale, double(top) / scale, double(right - left + 1) / scale,
            double(bottom - top + 1) / scale};
}
