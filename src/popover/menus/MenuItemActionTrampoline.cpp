#include "popover/menus/MenuItemActionTrampoline.h"

#include "platform/time/Scheduler.h"

#include <QtCore/QCoreApplication>

MenuItemActionTrampoline::MenuItemActionTrampoline(std::function<void()> action,
                                                   Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_action(std::move(action)), m_scheduler(scheduler)
{
}

void MenuItemActionTrampoline::fire()
{
    // The application, not this object, is the context: the item may go with its menu before
    // the action's turn comes.
    m_scheduler.post(QCoreApplication::instance(), m_action);
}
