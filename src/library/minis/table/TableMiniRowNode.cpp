/*
 * Lays the cells out in equal columns and then paints from their frames, background first, so that
 * separators and cells lie on top of it.
 */
#include "library/minis/table/TableMiniRowNode.h"

#include <QtGui/QPainter>
#include <algorithm>

TableMiniRowNode::TableMiniRowNode(std::vector<std::unique_ptr<CardNode>> cells, Rgb separator,
                                   std::optional<Rgb> background)
    : m_separator(separator), m_background(background)
{
    for (std::unique_ptr<CardNode> &cell : cells)
        addChild(std::move(cell));
}

QSizeF TableMiniRowNode::layout(double offeredWidth)
{
    const double width = std::max(offeredWidth, 0.0);
    const auto &cells = children();
    // Leaves before the unsigned count minus one would wrap round and the share be divided by
    // zero.
    if (cells.empty())
        return {width, height};
    const double separators = separatorWidth * double(cells.size() - 1);
    // Three cells in a width of 100 leave 99 after two separators: shares of 33, starting at 0,
    // 33.5 and 67.
    const double share = std::max(0.0, width - separators) / double(cells.size());
    double x = 0;
    for (const std::unique_ptr<CardNode> &cell : cells) {
        const double cellHeight = cell->layout(share).height();
        // A cell taller than the row gets a negative top and sticks out equally above and below.
        cell->frame = QRectF(x, (height - cellHeight) / 2, share, cellHeight);
        x += share + separatorWidth;
    }
    return {width, height};
}

void TableMiniRowNode::paint(QPainter &painter) const
{
    if (m_background)
        painter.fillRect(QRectF(QPointF(), frame.size()), m_background->toQColor());
    const auto &cells = children();
    for (std::size_t column = 1; column < cells.size(); ++column)
        painter.fillRect(
            QRectF(cells[column]->frame.left() - separatorWidth, 0, separatorWidth, height),
            m_separator.toQColor());
    CardNode::paint(painter);
}
