#include "library/fullpicture/MarqueeText.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <cmath>

MarqueeText::MarqueeText(Scheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_scheduler(scheduler)
{
}

MarqueeText::~MarqueeText() = default;

void MarqueeText::setText(const QString &text)
{
    m_text = text;
    update();
}

void MarqueeText::setTextFont(const QFont &font)
{
    m_font = font;
    updateGeometry();
    update();
}

void MarqueeText::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void MarqueeText::setActive(bool active)
{
    m_isActive = active;
}

void MarqueeText::setStaticAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QSize MarqueeText::sizeHint() const
{
    const QFontMetricsF metrics(m_font);
    return {int(std::ceil(metrics.horizontalAdvance(m_text))), int(std::ceil(metrics.height()))};
}

QSize MarqueeText::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void MarqueeText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(m_font);
    painter.setPen(m_color);
    painter.drawText(rect(), int(m_alignment) | Qt::TextSingleLine, m_text);
}
