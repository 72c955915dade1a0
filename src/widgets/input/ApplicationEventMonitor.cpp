#include "widgets/input/ApplicationEventMonitor.h"

#include <QtWidgets/QWidget>

ApplicationEventMonitor &ApplicationEventMonitor::shared()
{
    static ApplicationEventMonitor *monitor = new ApplicationEventMonitor;
    return *monitor;
}

ApplicationEventMonitor::ApplicationEventMonitor() = default;
ApplicationEventMonitor::~ApplicationEventMonitor() = default;

ApplicationEventMonitor::Token ApplicationEventMonitor::add(QList<QEvent::Type>, Handler)
{
    return 0;
}

ApplicationEventMonitor::Token ApplicationEventMonitor::addKeyDown(KeyDownHandler)
{
    return 0;
}

void ApplicationEventMonitor::remove(Token) {}

QWidget *ApplicationEventMonitor::windowOf(QObject *)
{
    return nullptr;
}

bool ApplicationEventMonitor::eventFilter(QObject *watched, QEvent *event)
{
    return QObject::eventFilter(watched, event);
}
