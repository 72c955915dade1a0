/*
 * Filters a window's events and calls back with true on Enter and false on Leave, while letting
 * every event continue to the window itself.
 */
#include "windows/titlecontrols/TitleHoverStrip.h"

#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

TitleHoverStrip::TitleHoverStrip(QWidget &window, std::function<void(bool)> onHoverChange)
    : QObject(&window), m_onHoverChange(std::move(onHoverChange))
{
    window.installEventFilter(this);
}

bool TitleHoverStrip::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
        m_onHoverChange(event->type() == QEvent::Enter);
    return QObject::eventFilter(watched, event);
}
