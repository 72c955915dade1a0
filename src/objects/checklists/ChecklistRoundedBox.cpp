/*
 * Paints a rounded background whose fill and outline are the primary colour at the opacities given
 * in Look.
 */
#include "objects/checklists/ChecklistRoundedBox.h"

#include "objects/checklists/ChecklistEditorStyle.h"

#include <QtGui/QPainter>

ChecklistRoundedBox::ChecklistRoundedBox(const Look &look, QWidget *parent)
    : QWidget(parent), m_look(look)
{}

void ChecklistRoundedBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset is half of the 0.5 outline, so the stroke stays within the widget.
    const QRectF bounds = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
    painter.setBrush(ChecklistEditorStyle::primary(*this, m_look.fillOpacity));
    // A painter starts out with a pen that draws, so going without an outline takes an explicit
    // NoPen.
    if (m_look.outlineOpacity > 0)
        painter.setPen(QPen(ChecklistEditorStyle::primary(*this, m_look.outlineOpacity), 0.5));
    else
        painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(bounds, m_look.cornerRadius, m_look.cornerRadius);
}
