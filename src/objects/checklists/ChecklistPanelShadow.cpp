#include "objects/checklists/ChecklistPanelShadow.h"

#include <QtCore/QHash>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

namespace {

constexpr int shadowBoxPasses = 3;
constexpr qsizetype shadowTileCacheLimit = 32;

// One pass of a box blur of the given radius over the alpha of the image, along rows or columns.
void boxBlurShadowAlpha(QImage &image, int radius, bool alongRows)
{
    const int lines = alongRows ? image.height() : image.width();
    const int length = alongRows ? image.width() : image.height();
    const auto pixel = [&image, alongRows](int line, int i) -> QRgb & {
        return reinterpret_cast<QRgb *>(image.scanLine(alongRows ? line : i))[alongRows ? i : line];
    };
    const int window = 2 * radius + 1;
    QList<int> alphas(length);
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < length; ++i)
            alphas[i] = qAlpha(pixel(line, i));
        const auto at = [&alphas, length](int i) {
            return alphas[std::clamp(i, 0, length - 1)];
        };
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += at(i);
        for (int i = 0; i < length; ++i) {
            pixel(line, i) = qRgba(0, 0, 0, sum / window);
            sum += at(i + radius + 1) - at(i - radius);
        }
    }
}

// A rounded square blurred as the shadow of a panel corner: `margin` of blur around a corner of
// `radius`, one pixel of straight edge in the middle.
QImage shadowTile(double radius, const QColor &color)
{
    const int margin = int(std::ceil(ChecklistPanelShadow::blur));
    const int corner = margin + int(std::ceil(radius));
    const int side = 2 * corner + 1;
    // The image holds alpha only; the colour goes on when it is drawn.
    QImage tile(side, side, QImage::Format_ARGB32);
    tile.fill(Qt::transparent);
    {
        QPainter painter(&tile);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(margin, margin, side - 2 * margin, side - 2 * margin), radius,
                             radius);
        painter.fillPath(shape, Qt::black);
    }
    // Three box passes come close to a gaussian of about half the blur.
    const int boxRadius = std::max(int(std::lround(ChecklistPanelShadow::blur / 4)), 1);
    for (int pass = 0; pass < shadowBoxPasses; ++pass) {
        boxBlurShadowAlpha(tile, boxRadius, true);
        boxBlurShadowAlpha(tile, boxRadius, false);
    }
    QImage tinted(side, side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < side; ++y) {
        const QRgb *from = reinterpret_cast<const QRgb *>(tile.constScanLine(y));
        QRgb *to = reinterpret_cast<QRgb *>(tinted.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const int alpha = qAlpha(from[x]) * color.alpha() / 255;
            to[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), alpha));
        }
    }
    return tinted;
}

const QImage &cachedShadowTile(double radius, const QColor &color)
{
    static QHash<QString, QImage> tiles;
    const QString key = QString::number(radius) + u':' + QString::number(color.rgba(), 16);
    if (const auto known = tiles.constFind(key); known != tiles.cend())
        return *known;
    if (tiles.size() >= shadowTileCacheLimit)
        tiles.clear();
    return *tiles.insert(key, shadowTile(radius, color));
}

} // namespace

namespace ChecklistPanelShadow {

void draw(QPainter &painter, const QRectF &outline, double cornerRadius, const QColor &color)
{
    if (color.alpha() == 0 || outline.isEmpty())
        return;
    const QImage &tile = cachedShadowTile(cornerRadius, color);
    const double corner = (tile.width() - 1) / 2.0;
    const double margin = std::ceil(blur);
    const QRectF area = outline.translated(0, offsetY).adjusted(-margin, -margin, margin, margin);
    // Nine slices: corners as they are, edges and middle stretched from the tile's middle line.
    const double xs[] = {area.left(), area.left() + corner, area.right() - corner, area.right()};
    const double ys[] = {area.top(), area.top() + corner, area.bottom() - corner, area.bottom()};
    const double sx[] = {0, corner, corner + 1, double(tile.width())};
    const double sy[] = {0, corner, corner + 1, double(tile.height())};
    if (xs[2] < xs[1] || ys[2] < ys[1])
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            painter.drawImage(
                QRectF(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]),
                tile,
                QRectF(sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]));
    painter.restore();
}

} // namespace ChecklistPanelShadow
