/*
 * Fits the caption to the offered width in layout and keeps the fitted lines, which paint draws as
 * they are, so a layout has to come before the first paint.
 */
#include "library/minis/table/TableMiniCaptionNode.h"

#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QPainter>
#include <algorithm>

TableMiniCaptionNode::TableMiniCaptionNode(MiniCaption caption) : m_caption(std::move(caption)) {}

QSizeF TableMiniCaptionNode::layout(double offeredWidth)
{
    // A negative offer counts as zero.
    const double width = std::max(offeredWidth, 0.0);
    QFont font = Fonts::system(m_caption.pointSize);
    font.setItalic(m_caption.italic);
    m_fitted = MiniTextFit::fit(m_caption.text, font, width, maximumLines, 1);
    return {width, m_fitted.height()};
}

void TableMiniCaptionNode::paint(QPainter &painter) const
{
    painter.save();
    painter.setPen(m_caption.color.toQColor());
    MiniTextFit::paint(painter, m_fitted, QRectF(QPointF(), frame.size()), Qt::AlignHCenter);
    painter.restore();
}
