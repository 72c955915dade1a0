/*
 * Builds the two reminder entries of an object's menu. The menu owns each action and is also the
 * context of its connection, so both end with the menu.
 */
#include "objects/hosting/views/ReminderMenuItem.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QMenu>

QAction *addRemoveReminderItem(QMenu &menu, const QUuid &reminderID, std::function<void()> remove)
{
    // Both texts are looked up under the "FloatingObjectView" context, so their translations must
    // be filed there.
    QAction *action =
        menu.addAction(QCoreApplication::translate("FloatingObjectView", "Remove Reminder"), &menu,
                       std::move(remove));
    action->setData(reminderID);
    return action;
}

QAction *addSetReminderItem(QMenu &menu, bool panelOffered, std::function<void()> setReminder)
{
    QAction *action =
        menu.addAction(QCoreApplication::translate("FloatingObjectView", "Set Reminder…"), &menu,
                       std::move(setReminder));
    // Without the reminders panel there is nowhere to set one.
    action->setEnabled(panelOffered);
    return action;
}
