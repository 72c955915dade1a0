/*
 * Lays its child out with the largest finite width and reports the child's size unchanged, even
 * when that exceeds the width offered.
 */
#include "library/minis/references/IdealWidthNode.h"

#include <limits>

IdealWidthNode::IdealWidthNode(std::unique_ptr<CardNode> child)
{
    addChild(std::move(child));
}

QSizeF IdealWidthNode::layout(double)
{
    CardNode &child = *children().front();
    const QSizeF size = child.layout(std::numeric_limits<double>::max());
    child.frame = QRectF(QPointF(), size);
    return size;
}
