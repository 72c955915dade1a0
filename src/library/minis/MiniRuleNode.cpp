/*
 * Takes the whole offered width, or 0 when that is negative, at a fixed thickness and fills its
 * frame with the colour.
 */
#include "library/minis/MiniRuleNode.h"

#include <QtGui/QPainter>
#include <algorithm>

MiniRuleNode::MiniRuleNode(const Rgb &color, double thickness)
    : m_color(color), m_thickness(thickness)
{}

QSizeF MiniRuleNode::layout(double offeredWidth)
{
    return {std::max(0.0, offeredWidth), m_thickness};
}

void MiniRuleNode::paint(QPainter &painter) const
{
    painter.fillRect(QRectF(QPointF(), frame.size()), m_color.toQColor());
}
