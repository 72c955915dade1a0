/*
 * Counts the hairlines as they are added, turns the counts into gaps between the row frames in
 * layout, and fills those gaps in paint, which therefore relies on the last layout.
 */
#include "library/minis/table/TableMiniGridNode.h"

#include <QtGui/QPainter>
#include <algorithm>
#include <utility>

TableMiniGridNode::TableMiniGridNode(Rgb line) : m_line(line) {}

void TableMiniGridNode::addRow(std::unique_ptr<CardNode> row)
{
    // Moves the count since the previous row over and resets it, keeping one entry per child for
    // layout to index.
    m_hairlinesBefore.push_back(std::exchange(m_hairlinesAfter, 0));
    addChild(std::move(row));
}

void TableMiniGridNode::addHairline()
{
    ++m_hairlinesAfter;
}

QSizeF TableMiniGridNode::layout(double offeredWidth)
{
    const double width = std::max(offeredWidth, 0.0);
    double y = 0;
    for (std::size_t index = 0; index < children().size(); ++index) {
        y += hairline * m_hairlinesBefore[index];
        CardNode &row = *children()[index];
        row.frame = QRectF(QPointF(0, y), row.layout(width));
        y += row.frame.height();
    }
    return {width, y + hairline * m_hairlinesAfter};
}

void TableMiniGridNode::paint(QPainter &painter) const
{
    const QColor line = m_line.toQColor();
    double y = 0;
    for (std::size_t index = 0; index < children().size(); ++index) {
        const QRectF &row = children()[index]->frame;
        // Two hairlines leave a gap 1 high, none a gap of no height.
        painter.fillRect(QRectF(0, y, frame.width(), row.top() - y), line);
        y = row.bottom();
    }
    painter.fillRect(QRectF(0, y, frame.width(), frame.height() - y), line);
    CardNode::paint(painter);
}
