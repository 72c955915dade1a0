/*
 * Sizes and paints a picture that may not be there yet. Layout depends only on the sizing rules,
 * not on the picture, so one that arrives later needs a repaint but no new layout.
 */
#include "library/minis/references/ImageThumbnailNode.h"

#include "model/previews/minis/ImageMiniRules.h"

#include <QtGui/QPainter>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double fallbackSymbolPoints = 16;

} // namespace

// The rotation comes in radians and is stored in degrees for QPainter: π / 2 becomes 90. NaN and
// the infinities become 0.
ImageThumbnailNode::ImageThumbnailNode(MediaSizing sizing, double rotation, Picture picture,
                                       QColor fallbackColor, CardSymbols::Symbol fallback)
    : m_sizing(std::move(sizing)),
      m_rotationDegrees(std::isfinite(rotation) ? rotation * 180 / std::numbers::pi : 0),
      m_picture(std::move(picture)), m_fallbackColor(fallbackColor), m_fallback(fallback)
{}

QSizeF ImageThumbnailNode::layout(double offeredWidth)
{
    // A negative width counts as 0, and the endless height leaves any height limit to the sizing.
    return m_sizing
        .displayedSize(Size{std::max(0.0, offeredWidth), std::numeric_limits<double>::infinity()})
        .toQSizeF();
}

void ImageThumbnailNode::paint(QPainter &painter) const
{
    const QRectF box(QPointF(), frame.size());
    // Calling an empty std::function would throw, hence the test.
    const QImage picture = m_picture ? m_picture() : QImage();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // QPainter turns about its origin, so the centre is moved there, the turn is made and the
    // centre is moved back. The three calls must keep this order.
    painter.translate(box.center());
    painter.rotate(m_rotationDegrees);
    painter.translate(-box.center());
    if (!picture.isNull())
        painter.drawImage(box, picture, ImageMiniRules::fillCrop(picture.size(), box.size()));
    else
        CardSymbols::draw(painter, m_fallback, box.center(), fallbackSymbolPoints, m_fallbackColor);
    painter.restore();
}
