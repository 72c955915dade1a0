/*
 * Supplies the surface and the pointer handling for a list whose rows a subclass defines. A mouse
 * event's height goes to the subclass's rowAt(), and a row found there goes to the callbacks in
 * `Rows`; -1 is ignored.
 */
#include "capture/jotbar/JotDropdownList.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

JotDropdownList::JotDropdownList(double cornerRadius, const QString &accessibleName, Rows rows,
                                 QWidget *parent)
    : QWidget(parent), m_cornerRadius(cornerRadius), m_rows(std::move(rows))
{
    // Without tracking, Qt sends move events only while a button is held, and the highlight would
    // not follow the pointer.
    setMouseTracking(true);
    setAccessibleName(accessibleName);
}

QPainterPath JotDropdownList::paintedOutline() const
{
    QPainterPath surface;
    surface.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
    return surface;
}

QPainterPath JotDropdownList::paintSurface(QPainter &painter) const
{
    QPainterPath surface;
    // The half-pixel inset centres the one-pixel edge within the outermost pixels, so it is not
    // cut off at the widget's border.
    surface.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_cornerRadius,
                           m_cornerRadius);
    painter.fillPath(surface, palette().color(QPalette::Base));
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.drawPath(surface);
    return surface;
}

void JotDropdownList::mouseMoveEvent(QMouseEvent *event)
{
    const int row = rowAt(event->position().y());
    // Passes on a move only when it reaches another row.
    if (row >= 0 && row != m_rows.highlighted())
        m_rows.highlight(row);
}

void JotDropdownList::mousePressEvent(QMouseEvent *event)
{
    if (const int row = rowAt(event->position().y()); row >= 0)
        m_rows.choose(row);
}
