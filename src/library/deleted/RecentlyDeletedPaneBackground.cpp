/*
 * Paints the ground behind the deleted entries with the divider rectangles on top, and turns a
 * left press and release inside the widget into one call of the click callback.
 */
#include "library/deleted/RecentlyDeletedPaneBackground.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

RecentlyDeletedPaneBackground::RecentlyDeletedPaneBackground(std::function<void()> onClick,
                                                             QWidget *parent)
    : QWidget(parent), m_onClick(std::move(onClick))
{
    // Qt then skips erasing the widget, so paintEvent has to fill the whole exposed area itself
    // before it draws the dividers.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RecentlyDeletedPaneBackground::setDividers(QList<QRect> dividers, QColor color)
{
    if (dividers == m_dividers && color == m_dividerColor)
        return;
    m_dividers = std::move(dividers);
    m_dividerColor = color;
    update();
}

void RecentlyDeletedPaneBackground::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    for (const QRect &divider : std::as_const(m_dividers))
        painter.fillRect(divider, m_dividerColor);
}

void RecentlyDeletedPaneBackground::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return event->ignore();
    m_pressed = true;
    event->accept();
}

void RecentlyDeletedPaneBackground::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return event->ignore();
    m_pressed = false;
    event->accept();
    // A release dragged outside the widget ends the press without a click; an empty callback is
    // skipped.
    if (rect().contains(event->position().toPoint()) && m_onClick)
        m_onClick();
}
