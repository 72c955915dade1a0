#include "objects/cards/progress/ProgressCardChrome.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

namespace {

QColor chromeColor(const Rgb &color, double alpha = 1)
{
    return color.withAlpha(color.alpha * alpha).toQColor();
}

QPainterPath chromeRoundedRect(const QRectF &rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// A soft shadow under the card, offset downward: bands around the card, each reaching a little
// farther and adding to those inside it, so it fades outward. Drawn at a quarter of the size
// and scaled up smoothly, which softens its steps and keeps a wide card's shadow cheap; only
// the bands are filled, the card covers the rest.
void paintChromeShadow(QPainter &painter, const QRectF &body, const Rgb &color, double opacity,
                       double pixelRatio)
{
    constexpr double radius = 5.5;
    constexpr int rings = 4;
    constexpr double reduction = 0.25;
    if (!(opacity > 0))
        return;
    const double corner = ProgressCardChrome::cornerRadius;
    const QRectF cast = body.translated(0, 2);
    const QRectF area = cast.adjusted(-radius - 1, -radius - 1, radius + 1, radius + 1);
    const double scale = reduction * pixelRatio;
    QImage reduced(int(std::ceil(area.width() * scale)), int(std::ceil(area.height() * scale)),
                   QImage::Format_ARGB32_Premultiplied);
    reduced.fill(Qt::transparent);
    {
        QPainter bands(&reduced);
        bands.setRenderHint(QPainter::Antialiasing);
        bands.scale(scale, scale);
        bands.translate(-area.topLeft());
        const QPainterPath covered = chromeRoundedRect(body, corner);
        const QColor ringColor = chromeColor(color, opacity / rings);
        for (int ring = 1; ring <= rings; ++ring) {
            const double spread = radius * ring / rings;
            QPainterPath band =
                chromeRoundedRect(cast.adjusted(-spread, -spread, spread, spread), corner + spread);
            band.addPath(covered);
            band.setFillRule(Qt::OddEvenFill);
            bands.fillPath(band, ringColor);
        }
    }
    // Only the strips around the card: its inside, away from the corners, is covered.
    const QRectF inside = body.adjusted(corner, corner, -corner, -corner);
    const QRectF strips[] = {
        {area.left(), area.top(), area.width(), inside.top() - area.top()},
        {area.left(), inside.bottom(), area.width(), area.bottom() - inside.bottom()},
        {area.left(), inside.top(), inside.left() - area.left(), inside.height()},
        {inside.right(), inside.top(), area.right() - inside.right(), inside.height()},
    };
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QRectF &strip : strips) {
        if (strip.width() <= 0 || strip.height() <= 0)
            continue;
        const QRectF source((strip.left() - area.left()) * scale, (strip.top() - area.top()) * scale,
                            strip.width() * scale, strip.height() * scale);
        painter.drawImage(strip, reduced, source);
    }
    painter.restore();
}

// The outline of a rounded rectangle `width` wide, centred on it, filled rather than stroked,
// which costs a wide card far less.
void fillChromeOutline(QPainter &painter, const QRectF &rect, double radius, double width,
                       const QColor &color)
{
    const double half = width / 2;
    QPainterPath outline = chromeRoundedRect(rect.adjusted(-half, -half, half, half), radius + half);
    outline.addPath(chromeRoundedRect(rect.adjusted(half, half, -half, -half), radius - half));
    outline.setFillRule(Qt::OddEvenFill);
    painter.fillPath(outline, color);
}

} // namespace

void ProgressCardChrome::draw(QPainter &painter, const ProgressCardLayout &parts, const Look &look)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const EmbeddedObjectSurface &surface = look.surface;
    const QPainterPath card = chromeRoundedRect(parts.body, cornerRadius);
    paintChromeShadow(painter, parts.body, surface.shadowColor, surface.shadowOpacity,
                      look.pixelRatio);
    painter.fillPath(card, chromeColor(surface.background, look.backgroundAlpha));
    // The header band takes the card's top corners and replaces the background under it.
    const QRectF &band = parts.header;
    const double diameter = 2 * cornerRadius;
    QPainterPath header;
    header.moveTo(band.bottomLeft());
    header.arcTo(QRectF(band.left(), band.top(), diameter, diameter), 180, -90);
    header.arcTo(QRectF(band.right() - diameter, band.top(), diameter, diameter), 90, -90);
    header.lineTo(band.bottomRight());
    header.closeSubpath();
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillPath(header, chromeColor(surface.footerBackground));
    painter.restore();
    fillChromeOutline(painter, parts.body, cornerRadius, 1, chromeColor(surface.border));
    painter.fillRect(QRectF(parts.body.left(), parts.header.bottom() - 0.5, parts.body.width(), 1),
                     chromeColor(surface.divider));
    if (look.selection)
        fillChromeOutline(painter, parts.body.adjusted(-2, -2, 2, 2), cornerRadius + 2, 1.5,
                          chromeColor(*look.selection));
}

void ProgressCardChrome::paint(QPainter &painter, const ProgressCardLayout &parts,
                               const Look &look)
{
    // The image covers the frame and the shadow's overhang, in card coordinates.
    const QRectF covered(-overhang, -overhang,
                         parts.body.width() + 2 * (ProgressCardLayout::margin + overhang),
                         ProgressCardLayout::bodyHeight +
                             2 * (ProgressCardLayout::margin + overhang));
    if (look != m_look || m_image.isNull()) {
        const QSize pixels(int(std::ceil(covered.width() * look.pixelRatio)),
                           int(std::ceil(covered.height() * look.pixelRatio)));
        if (m_image.size() != pixels)
            m_image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_image.setDevicePixelRatio(look.pixelRatio);
        m_image.fill(Qt::transparent);
        QPainter offscreen(&m_image);
        offscreen.translate(-covered.topLeft());
        draw(offscreen, parts, look);
        m_look = look;
        ++m_renders;
    }
    painter.drawImage(covered.topLeft(), m_image);
}
