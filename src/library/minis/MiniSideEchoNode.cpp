/*
 * Places a mini across the card from values read once from its host, which is not kept. layout()
 * measures the mini first, since its place depends on its own width.
 */
#include "library/minis/MiniSideEchoNode.h"

#include "library/minis/StructuredCardMiniView.h"
#include "model/previews/minis/SideEchoPlacement.h"

#include <algorithm>

MiniSideEchoNode::MiniSideEchoNode(std::unique_ptr<CardNode> mini,
                                   const StructuredCardMiniView &host)
    : m_inWrapRow(host.inWrapRow), m_fraction(SideEchoPlacement::fraction(host.preview.sourceX)),
      m_overhang(SideEchoPlacement::overhang(host.preview.kind))
{
    addChild(std::move(mini));
}

QSizeF MiniSideEchoNode::layout(double offeredWidth)
{
    CardNode &mini = *children().front();
    const QSizeF size = mini.layout(offeredWidth);
    // In a row the node is just as large as the mini; taking the full width would leave its
    // neighbours no room.
    if (m_inWrapRow) {
        mini.frame = QRectF(QPointF(), size);
        return size;
    }
    const double width = std::max(0.0, offeredWidth);
    const double x = SideEchoPlacement::leadingX(width, size.width(), m_fraction, m_overhang);
    mini.frame = QRectF(QPointF(x, 0), size);
    return {width, size.height()};
}
