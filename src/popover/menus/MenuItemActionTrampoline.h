#pragma once

#include <QtCore/QObject>
#include <functional>

class Scheduler;

// What a popover menu item runs when it is chosen from the keyboard, or a plain item's target
// (the folder menu's "New Folder…"): the action runs on a later turn, after the menu has
// finished its own handling of the event. Owned by its item, so it lives as long as the item.
class MenuItemActionTrampoline : public QObject
{
    Q_OBJECT

public:
    MenuItemActionTrampoline(std::function<void()> action, Scheduler &scheduler,
                             QObject *parent = nullptr);

    void fire();

private:
    std::function<void()> m_action;
    Scheduler &m_scheduler;
};
