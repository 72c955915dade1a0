#include "objects/tables/view/TableHairlines.h"

#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <cmath>

namespace {

constexpr int hairlineBandRows = 64;

// Whole device pixels around a rectangle given in device pixels.
QRect devicePixels(const QRectF &device)
{
    const int left = int(std::floor(device.left() + 0.5));
    const int top = int(std::floor(device.top() + 0.5));
    const int right = int(std::floor(device.right() + 0.5));
    const int bottom = int(std::floor(device.bottom() + 0.5));
    return {left, top, std::max(right - left, 1), std::max(bottom - top, 1)};
}

// Runs the drawing without antialiasing; it is handed the map from the painter's coordinates
// to device pixels and back. The painter keeps its own transform (and whatever offset puts it
// into a window's backing store): only the rectangles are moved onto whole pixels.
template<class Draw> void inDevicePixels(QPainter &painter, Draw draw)
{
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QTransform toDevice = painter.combinedTransform() * QTransform::fromScale(ratio, ratio);
    const QTransform fromDevice = toDevice.inverted();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    draw(toDevice, fromDevice);
    painter.restore();
}

} // namespace

namespace TableHairlines {

QRectF lineRect(double width, QPointF from, QPointF to)
{
    const QRectF span = QRectF(from, to).normalized();
    return from.y() == to.y() ? span.adjusted(0, -width / 2, 0, width / 2)
                              : span.adjusted(-width / 2, 0, width / 2, 0);
}

void fillLines(QPainter &painter, const QList<QRectF> &lines, const QColor &color)
{
    if (lines.isEmpty())
        return;
    inDevicePixels(painter, [&](const QTransform &toDevice, const QTransform &fromDevice) {
        for (const QRectF &line : lines) {
            const QRectF device = toDevice.mapRect(line);
            const QRect pixels = devicePixels(device);
            const double covered = (device.width() * device.height()) /
                                   (double(pixels.width()) * double(pixels.height()));
            QColor thinned = color;
            thinned.setAlphaF(float(std::clamp(color.alphaF() * covered, 0.0, 1.0)));
            // The raster engine hands a translucent fill of more than about a hundred scanlines
            // to its thread pool, which costs a hairline far more than it saves: a tall line
            // is filled a band of rows at a time.
            for (int top = pixels.top(); top <= pixels.bottom(); top += hairlineBandRows) {
                const QRect band(pixels.left(), top, pixels.width(),
                                 std::min(hairlineBandRows, pixels.bottom() + 1 - top));
                painter.fillRect(fromDevice.mapRect(QRectF(band)), thinned);
            }
        }
    });
}

void fillLine(QPainter &painter, const QColor &color, double width, QPointF from, QPointF to)
{
    fillLines(painter, {lineRect(width, from, to)}, color);
}

void fillAligned(QPainter &painter, const QRectF &rect, const QColor &color)
{
    inDevicePixels(painter, [&](const QTransform &toDevice, const QTransform &fromDevice) {
        painter.fillRect(fromDevice.mapRect(QRectF(devicePixels(toDevice.mapRect(rect)))), color);
    });
}

} // namespace TableHairlines
