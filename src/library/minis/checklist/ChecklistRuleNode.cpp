/*
 * Takes the whole offered width at a fixed height of 0.5 and fills its frame with one colour.
 */
#include "library/minis/checklist/ChecklistRuleNode.h"

#include <QtGui/QPainter>

ChecklistRuleNode::ChecklistRuleNode(const Rgb &color) : m_color(color) {}

QSizeF ChecklistRuleNode::layout(double offeredWidth)
{
    return {offeredWidth, height};
}

void ChecklistRuleNode::paint(QPainter &painter) const
{
    painter.fillRect(QRectF(QPointF(), frame.size()), m_color.toQColor());
}
