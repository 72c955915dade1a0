/*
 * Stacks an optional caption below a cell and reports their joint size.
 */
#include "library/minis/references/CaptionedCellNode.h"

CaptionedCellNode::CaptionedCellNode(std::unique_ptr<CardNode> cell,
                                     std::unique_ptr<CardNode> caption, double spacing)
    : m_spacing(spacing)
{
    addChild(std::move(cell));
    // A null caption is never added, so the number of children tells layout() whether there is
    // one.
    if (caption)
        addChild(std::move(caption));
}

QSizeF CaptionedCellNode::layout(double offeredWidth)
{
    const QSizeF cellSize = layoutFirstChild(offeredWidth);
    if (children().size() < 2)
        return cellSize;
    CardNode &caption = *children().back();
    // The cell must be laid out first, as its width is what the caption is offered. A cell of 60
    // by 40 with spacing 3 and a caption 12 high puts the caption at y 43 and gives 60 by 55.
    const QSizeF captionSize = caption.layout(cellSize.width());
    const double top = cellSize.height() + m_spacing;
    caption.frame = QRectF(QPointF(0, top), captionSize);
    return {cellSize.width(), top + captionSize.height()};
}
