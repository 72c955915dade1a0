#include "widgets/pickers/PickerKeyMonitor.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

PickerKeyMonitor::PickerKeyMonitor(QWidget *host, Handlers handlers)
    : QObject(host), m_host(host), m_handlers(std::move(handlers))
{
    qApp->installEventFilter(this);
}

PickerKeyMonitor::~PickerKeyMonitor()
{
    qApp->removeEventFilter(this);
}

bool PickerKeyMonitor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    // The application sees one key press once per receiver up the chain; only the first, made
    // for the focus widget, counts.
    // An open popup takes the keys, yet it never becomes the active window: the window that
    // has the keyboard is the popup while one is open.
    QWidget *keyWindow = QApplication::activePopupWidget();
    if (!keyWindow)
        keyWindow = QApplication::activeWindow();
    if (!m_host || !m_host->isVisible() || keyWindow != m_host->window() ||
        static_cast<QWidget *>(watched)->window() != m_host->window())
        return false;
    const std::function<void()> *handler = nullptr;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: handler = &m_handlers.onReturn; break;
    case Qt::Key_Down: handler = &m_handlers.onDown; break;
    case Qt::Key_Up: handler = &m_handlers.onUp; break;
    default: return false;
    }
    if (*handler)
        (*handler)();
    return true;
}
