/*
 * Paints a card's soft shadow by blurring one small rounded square and stretching it to the card's
 * size. `paint` looks the tile up in a cache keyed by tint, device pixel ratio, blur and corner
 * radius, and has `roundedShadowTile` build it on a miss. The margin and corner reach computed by
 * the two helpers lay out the tile and also cut it into nine parts, so both uses must keep the
 * same figures.
 */
#include "widgets/painting/RoundedRectShadow.h"

#include "widgets/stickers/StickerPixelPipeline.h"

#include <QtCore/QCache>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>
#include <QtWidgets/qdrawutil.h>
#include <algorithm>
#include <cmath>

namespace {

// The shadow reaches this far around the card (three standard deviations of the blur).
int roundedShadowMargin(const RoundedRectShadow::Shape &shape)
{
    // A blur radius of 5 gives 7.5, rounded up to a margin of 8 so the faint outer edge is not cut
    // off.
    return int(std::ceil(shape.blurRadius * 1.5));
}

// The corners reach this far into the card; the edges between them are all alike.
int roundedShadowCornerReach(const RoundedRectShadow::Shape &shape)
{
    return int(std::ceil(shape.cornerRadius)) + roundedShadowMargin(shape);
}

// The blurred shadow of the smallest card with whole corners and a one-point middle: its nine
// parts stretch to any card.
QPixmap roundedShadowTile(const RoundedRectShadow::Shape &shape, const QColor &color,
                          double devicePixelRatio)
{
    const int margin = roundedShadowMargin(shape);
    // With blur radius 10 and corner radius 12 the margin is 15 and the reach 27, so the side is
    // 25 and the whole tile 55 points: two corners of 27 and one point between them.
    const double side = 2.0 * (roundedShadowCornerReach(shape) - margin) + 1;
    const int pixels = int(std::ceil((side + 2 * margin) * devicePixelRatio));
    QImage mask(pixels, pixels, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(devicePixelRatio, devicePixelRatio);
        QPainterPath path;
        path.addRoundedRect(QRectF(margin, margin, side, side), shape.cornerRadius,
                            shape.cornerRadius);
        painter.fillPath(path, Qt::black);
    }
    StickerPixelPipeline::Plane plane{pixels, pixels, {}};
    plane.values.resize(std::size_t(pixels) * pixels);
    for (int y = 0; y < pixels; ++y) {
        const uchar *line = mask.constScanLine(y);
        for (int x = 0; x < pixels; ++x)
            plane.values[std::size_t(y) * pixels + x] = float(line[x]) / 255.0f;
    }
    // Half the blur radius is the standard deviation in points; the plane holds device pixels,
    // hence the ratio.
    StickerPixelPipeline::gaussianBlur(plane, shape.blurRadius / 2 * devicePixelRatio);
    QImage shadow(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels; ++y) {
        auto *line = reinterpret_cast<QRgb *>(shadow.scanLine(y));
        for (int x = 0; x < pixels; ++x) {
            // The blurred coverage scales the colour's alpha; the clamp keeps rounding drift in
            // the floats from leaving the byte range.
            const double alpha = std::clamp(
                double(plane.values[std::size_t(y) * pixels + x]) * color.alphaF(), 0.0, 1.0);
            line[x] = qPremultiply(
                qRgba(color.red(), color.green(), color.blue(), int(alpha * 255 + 0.5)));
        }
    }
    QPixmap tile = QPixmap::fromImage(shadow);
    tile.setDevicePixelRatio(devicePixelRatio);
    return tile;
}

} // namespace

namespace RoundedRectShadow {

double reach(const Shape &shape)
{
    // The larger offset axis serves for all sides: a margin of 15 with an offset of (0, 4) gives
    // 19.
    return roundedShadowMargin(shape) +
           std::max(std::abs(shape.offset.x()), std::abs(shape.offset.y()));
}

void paint(QPainter &painter, const QRectF &card, const Shape &shape, const QColor &color,
           double opacity)
{
    // The negated comparisons turn away NaN as well as values out of range.
    if (card.isEmpty() || !(opacity > 0) || !(shape.blurRadius >= 0) || !(shape.cornerRadius >= 0))
        return;
    QColor tinted = color;
    tinted.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The offset is left out of the key because it moves the target without changing the tile.
    // Opacity is in it, through the tint's alpha.
    const QString key = QStringLiteral("%1 %2 %3 %4")
                            .arg(tinted.rgba(), 0, 16)
                            .arg(ratio)
                            .arg(shape.blurRadius)
                            .arg(shape.cornerRadius);
    static QCache<QString, QPixmap> kept(16);
    QPixmap *tile = kept.object(key);
    if (!tile) {
        tile = new QPixmap(roundedShadowTile(shape, tinted, ratio));
        // The cache owns the tile from here and deletes it on eviction. The pointer stays good for
        // this paint, since a cost of 1 fits the limit of 16.
        kept.insert(key, tile);
    }
    const int margin = roundedShadowMargin(shape);
    const int corner = roundedShadowCornerReach(shape);
    // Rounding outwards to whole pixels can make the target slightly larger than the exact shadow,
    // never smaller.
    const QRect target =
        card.adjusted(-margin, -margin, margin, margin).translated(shape.offset).toAlignedRect();
    const QMargins corners(corner, corner, corner, corner);
    qDrawBorderPixmap(&painter, target, corners, *tile,
                      QRect(QPoint(), tile->deviceIndependentSize().toSize()), corners);
}

} // namespace RoundedRectShadow
