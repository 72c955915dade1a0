/*
 * Sizes a rounded box from its padded child and paints it from back to front: shadow, fill, child,
 * outline. The outline comes last so the child cannot cover it. paint() restores the painter at
 * its end, which paintKeepsPainter() promises.
 */
#include "library/minis/MiniRoundedBoxNode.h"

#include "widgets/painting/RoundedFillStamp.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>

namespace {

QPainterPath roundedRect(const QRectF &rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void paintShadow(QPainter &painter, const QRectF &rect, const MiniRoundedBoxNode::Look &look)
{
    // A soft drop: a few widening rings whose alphas add up to the shadow's opacity.
    const int rings = 4;
    // With a blur of 2 the rings reach 2, 1.5, 1 and 0.5 beyond the box. At an opacity of 0.2 each
    // has alpha 13 of 255, so the shadow is darkest where all four overlap and fades outwards.
    for (int ring = rings; ring >= 1; --ring) {
        const double grow = look.shadowBlur * ring / rings;
        RoundedFillStamp::fill(
            painter, rect.translated(0, look.shadowDrop).adjusted(-grow, -grow, grow, grow),
            look.cornerRadius + grow, QColor(0, 0, 0, qRound(255 * look.shadowOpacity / rings)));
    }
}

} // namespace

MiniRoundedBoxNode::MiniRoundedBoxNode(std::unique_ptr<CardNode> child, Look look) : m_look(look)
{
    addChild(std::move(child));
}

QSizeF MiniRoundedBoxNode::layout(double offeredWidth)
{
    CardNode &child = *children().front();
    const QMarginsF &padding = m_look.padding;
    const double across = padding.left() + padding.right();
    const QSizeF size = child.layout(std::max(0.0, offeredWidth - across));
    child.frame = QRectF(QPointF(padding.left(), padding.top()), size);
    // A child 20 tall with 4 of padding above and below makes a box of 28; with a minimum height
    // of 40 the other 12 stay empty under the child.
    return {size.width() + across,
            std::max(size.height() + padding.top() + padding.bottom(), m_look.minimumHeight)};
}

void MiniRoundedBoxNode::paint(QPainter &painter) const
{
    const QRectF rect(QPointF(), frame.size());
    const QPainterPath shape = roundedRect(rect, m_look.cornerRadius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_look.shadowOpacity > 0)
        paintShadow(painter, rect, m_look);
    if (m_look.fill)
        RoundedFillStamp::fill(painter, rect, m_look.cornerRadius, m_look.fill->toQColor());
    paintChildrenClipped(painter, m_look.clipsContent ? &shape : nullptr);
    if (m_look.outline && m_look.outlineWidth > 0) {
        // A stroke lies half on each side of its path, so an inside outline moves the path in by
        // half its width and takes the same off the radius. A width of 2 on a radius of 8 runs 1
        // inside with radius 7, its outer edge on the box's edge.
        const double half = m_look.outlineInside ? m_look.outlineWidth / 2 : 0;
        painter.strokePath(roundedRect(rect.adjusted(half, half, -half, -half),
                                       std::max(0.0, m_look.cornerRadius - half)),
                           QPen(m_look.outline->toQColor(), m_look.outlineWidth));
    }
    painter.restore();
}
