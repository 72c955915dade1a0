#include "library/minis/MiniSideEchoNode.h"

#include <algorithm>
#include <cmath>

MiniSideEchoNode::MiniSideEchoNode(std::unique_ptr<CardNode> mini, bool inWrapRow,
                                   double sourceX)
    : m_inWrapRow(inWrapRow),
      m_fraction(std::isfinite(sourceX) ? std::clamp(sourceX, 0.0, 1.0) : 0)
{
    addChild(std::move(mini));
}

QSizeF MiniSideEchoNode::layout(double offeredWidth)
{
    CardNode &mini = *children().front();
    const QSizeF size = mini.layout(offeredWidth);
    if (m_inWrapRow) {
        mini.frame = QRectF(QPointF(), size);
        return size;
    }
    const double width = std::max(size.width(), offeredWidth);
    mini.frame = QRectF(QPointF(m_fraction * (width - size.width()), 0), size);
    return {width, size.height()};
}
