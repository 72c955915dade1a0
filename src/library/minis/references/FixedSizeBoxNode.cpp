/*
 * Gives one child a box of constant size; a child larger than the box gets a negative offset and
 * sticks out evenly on both sides.
 */
#include "library/minis/references/FixedSizeBoxNode.h"

FixedSizeBoxNode::FixedSizeBoxNode(std::unique_ptr<CardNode> child, QSizeF size) : m_size(size)
{
    addChild(std::move(child));
}

QSizeF FixedSizeBoxNode::layout(double)
{
    CardNode &child = *children().front();
    const QSizeF size = child.layout(m_size.width());
    child.frame = QRectF(
        QPointF((m_size.width() - size.width()) / 2, (m_size.height() - size.height()) / 2), size);
    return m_size;
}
