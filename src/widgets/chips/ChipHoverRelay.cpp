#include "widgets/chips/ChipHoverRelay.h"

#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

ChipHoverRelay::ChipHoverRelay(QObject *parent) : QObject(parent) {}

void ChipHoverRelay::track(QWidget *widget)
{
    if (widget)
        widget->installEventFilter(this);
}

void ChipHoverRelay::untrack(QWidget *widget)
{
    if (widget)
        widget->removeEventFilter(this);
}

bool ChipHoverRelay::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends a widget no leave while the pointer moves onto its children, so this is the
    // hover of the widget and everything in it.
    if (onChange && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        onChange(event->type() == QEvent::Enter);
    return QObject::eventFilter(watched, event);
}
