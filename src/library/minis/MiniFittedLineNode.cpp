/*
 * Reads its text from a callback at every layout, fits it to one line and keeps the result, which
 * paint() draws. A changed text therefore shows only after another layout.
 */
#include "library/minis/MiniFittedLineNode.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

MiniFittedLineNode::MiniFittedLineNode(Text text, QFont font, QColor color, double minimumScale,
                                       Width width)
    : m_text(std::move(text)), m_font(std::move(font)), m_color(color),
      m_minimumScale(minimumScale), m_width(width)
{
}

QSizeF MiniFittedLineNode::layout(double offeredWidth)
{
    const double available = std::max(0.0, offeredWidth);
    m_fitted = MiniTextFit::fit(m_text(), m_font, available, 1, m_minimumScale);
    // The full font's height is the floor, so the line does not get lower when its text shrinks.
    const double height = std::max(m_fitted.height(), QFontMetricsF(m_font).height());
    if (m_width == Width::filling)
        return {available, height};
    const double natural = QFontMetricsF(m_fitted.font).horizontalAdvance(shownText());
    // A natural width of 80 in 60 of room reports 60.
    return {std::min(natural, available), height};
}

void MiniFittedLineNode::paint(QPainter &painter) const
{
    painter.save();
    painter.setPen(m_color);
    MiniTextFit::paint(painter, m_fitted, QRectF(QPointF(), frame.size()), Qt::AlignLeading);
    painter.restore();
}
