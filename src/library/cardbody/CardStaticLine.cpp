/*
 * Shapes the text under the very font that paint later sets on the painter, since static text
 * drawn in another font would be laid out again.
 */
#include "library/cardbody/CardStaticLine.h"

#include <QtGui/QPainter>

void CardStaticLine::set(const QString &text, const QFont &font)
{
    m_font = font;
    m_text = QStaticText(text);
    m_text.setTextFormat(Qt::PlainText);
    m_text.setPerformanceHint(QStaticText::AggressiveCaching);
    m_text.prepare(QTransform(), m_font);
}

void CardStaticLine::paint(QPainter &painter, QPointF topLeft) const
{
    if (isEmpty())
        return;
    painter.setFont(m_font);
    painter.drawStaticText(topLeft, m_text);
}
