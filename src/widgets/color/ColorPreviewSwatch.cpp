/*
 * Paints its stored colour as a bordered rounded rectangle and lets mouse events pass to whatever
 * lies beneath.
 */
#include "widgets/color/ColorPreviewSwatch.h"

#include "model/values/AssignIfChanged.h"
#include "widgets/WidgetAccessibility.h"

#include <QtGui/QPainter>

ColorPreviewSwatch::ColorPreviewSwatch(QWidget *parent) : QWidget(parent)
{
    WidgetAccessibility::install();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ColorPreviewSwatch::setColor(const QColor &color)
{
    // Setting the same colour again schedules no repaint.
    if (assignIfChanged(m_color, color))
        update();
}

void ColorPreviewSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor border = palette().color(QPalette::WindowText);
    border.setAlphaF(0.28);
    painter.setPen(QPen(border, 0.75));
    painter.setBrush(m_color);
    // The inset is half the 0.75 pen, so the widget's edge does not clip the border.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.375, 0.375, -0.375, -0.375), 5, 5);
}
