#include "objects/tables/view/TableHairlines.h"

#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <cmath>

namespace {

QRect devicePixels(const QRectF &device)
{
    const int left = int(std::floor(device.left() + 0.5));
    const int top = int(std::floor(device.top() + 0.5));
    const int right = int(std::floor(device.right() + 0.5));
    const int bottom = int(std::floor(device.bottom() + 0.5));
    return {left, top, std::max(right - left, 1), std::max(bottom - top, 1)};
}

// Runs the drawing in device pixels, unrotated and without antialiasing.
template<class Draw> void inDevicePixels(QPainter &painter, Draw draw)
{
    const QTransform toDevice = painter.deviceTransform();
    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    draw(toDevice);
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
    inDevicePixels(painter, [&](const QTransform &toDevice) {
        for (const QRectF &line : lines) {
            const QRectF device = toDevice.mapRect(line);
            const QRect pixels = devicePixels(device);
            const double covered = (device.width() * device.height()) /
                                   (double(pixels.width()) * double(pixels.height()));
            QColor thinned = color;
            thinned.setAlphaF(float(std::clamp(color.alphaF() * covered, 0.0, 1.0)));
            painter.fillRect(pixels, thinned);
        }
    });
}

void fillLine(QPainter &painter, const QColor &color, double width, QPointF from, QPointF to)
{
    fillLines(painter, {lineRect(width, from, to)}, color);
}

void fillAligned(QPainter &painter, const QRectF &rect, const QColor &color)
{
    inDevicePixels(painter, [&](const QTransform &toDevice) {
        painter.fillRect(devicePixels(toDevice.mapRect(rect)), color);
    });
}

} // namespace TableHairlines
