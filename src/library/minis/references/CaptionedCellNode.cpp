#include "library/minis/references/CaptionedCellNode.h"

CaptionedCellNode::CaptionedCellNode(std::unique_ptr<CardNode> cell,
                                     std::unique_ptr<CardNode> caption, double spacing)
    : m_spacing(spacing)
{
    addChild(std::move(cell));
    if (caption)
        addChild(std::move(caption));
}

QSizeF CaptionedCellNode::layout(double offeredWidth)
{
    CardNode &cell = *children().front();
    const QSizeF cellSize = cell.layout(offeredWidth);
    cell.frame = QRectF(QPointF(), cellSize);
    if (children().size() < 2)
        return cellSize;
    CardNode &caption = *children().back();
    const QSizeF captionSize = caption.layout(cellSize.width());
    const double top = cellSize.height() + m_spacing;
    caption.frame = QRectF(QPointF(0, top), captionSize);
    return {cellSize.width(), top + captionSize.height()};
}
