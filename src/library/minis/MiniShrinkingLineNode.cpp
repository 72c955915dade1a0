/*
 * Fits a text fixed at construction during layout() and draws that kept result in paint(), so a
 * layout has to come before painting and before fitted() is read.
 */
#include "library/minis/MiniShrinkingLineNode.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

MiniShrinkingLineNode::MiniShrinkingLineNode(QString text, QFont font, QColor color)
    : m_text(std::move(text)), m_font(std::move(font)), m_color(color)
{
}

QSizeF MiniShrinkingLineNode::layout(double offeredWidth)
{
    const double available = std::max(0.0, offeredWidth);
    m_fitted = MiniTextFit::fit(m_text, m_font, available, 1, smallestScale);
    const QFontMetricsF metrics(m_fitted.font);
    // Measured in the shrunk font, the one drawn; stays 0 if the fit gives no line.
    double width = 0;
    for (const QString &line : std::as_const(m_fitted.lines))
        width = std::max(width, metrics.horizontalAdvance(line));
    // The full font's height, so a row keeps its height as its figure shrinks.
    return {std::min(width, available), QFontMetricsF(m_font).lineSpacing()};
}

void MiniShrinkingLineNode::paint(QPainter &painter) const
{
    painter.save();
    painter.setPen(m_color);
    MiniTextFit::paint(painter, m_fitted, QRectF(QPointF(), frame.size()));
    painter.restore();
}
