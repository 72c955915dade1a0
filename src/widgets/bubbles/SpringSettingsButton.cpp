/*
 * Draws the gear from a tinted image cached together with its colour and measured content.
 * paintMark gets both from gearImage and fits the content, not the whole art, into the disc.
 */
#include "widgets/bubbles/SpringSettingsButton.h"

#include "widgets/bubbles/OpaqueContentRect.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <algorithm>

namespace {

constexpr auto gearSymbol = u"gearshape";
// A 13-point bold gear in its art's 16-point square, rendered at 4 pixels a point: the scale
// opaqueContentRect measures at, and sharp on any screen up to it.
constexpr double gearSide = 16;
constexpr int gearPixelsPerPoint = 4;

} // namespace

std::optional<SpringSettingsButton::Gear> SpringSettingsButton::gearImage() const
{
    if (m_cachedGear && m_cachedGear->color == glyphColor)
        return m_cachedGear->gear;
    m_cachedGear.reset();
    QImage image = SymbolRegistry::tintedImage(gearSymbol, int(gearSide * gearPixelsPerPoint),
                                               glyphColor.toQColor());
    if (image.isNull())
        return std::nullopt;
    // Set before measuring, since opaqueContentRect works in points: the 64 pixels asked for then
    // count as 16.
    image.setDevicePixelRatio(gearPixelsPerPoint);
    const Gear gear{image, opaqueContentRect(image)};
    m_cachedGear = CachedGear{gear, glyphColor};
    return gear;
}

void SpringSettingsButton::paintMark(QPainter &painter, const QRectF &disc) const
{
    const std::optional<Gear> gear = gearImage();
    // An empty content would divide by zero in the scale below.
    if (!gear || gear->content.width() <= 0 || gear->content.height() <= 0)
        return;
    const double dx = disc.width() * 0.135;
    const double dy = disc.height() * 0.135;
    const QRectF box = disc.adjusted(dx, dy, -dx, -dy);
    // The smaller ratio keeps the proportions: content of 12.5 by 10 in a box of 10 by 10 scales
    // by 0.8, not 1.
    const double scale =
        std::min(box.width() / gear->content.width(), box.height() / gear->content.height());
    QRectF drawn(QPointF(0, 0), gear->content.size() * scale);
    drawn.moveCenter(disc.center());
    const double ratio = gear->image.devicePixelRatio();
    // The source rectangle is in image pixels, so content starting at 2 points is read from pixel
    // 8.
    const QRectF source(gear->content.topLeft() * ratio, gear->content.size() * ratio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(drawn, gear->image, source);
}
