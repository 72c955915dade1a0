#pragma once

#include "objects/hosting/views/WhileViewExists.h"

#include <QtCore/QUuid>
#include <optional>

class QAction;
class QMenu;

// An object's reminder entry in its menu: "Remove Reminder" for the reminder it has (the
// action carries that reminder's id), else "Set Reminder…", enabled only where the note can
// open its reminders panel.
QAction *addRemoveReminderItem(QMenu &menu, const QUuid &reminderID, std::function<void()> remove);
QAction *addSetReminderItem(QMenu &menu, bool panelOffered, std::function<void()> setReminder);

// The same for a view's menu: `remove` takes the view and the reminder's id, `setReminder`
// the view (member functions or anything else); neither runs once the view is gone.
template<class View, class Remove, class Set>
QAction *addReminderMenuItem(QMenu &menu, const View &view, const std::optional<QUuid> &reminder,
                             bool panelOffered, Remove remove, Set setReminder)
{
    if (reminder)
        return addRemoveReminderItem(
            menu, *reminder,
            whileViewExists(view, [remove = std::move(remove), id = *reminder](View &shown) {
                std::invoke(remove, shown, id);
            }));
    return addSetReminderItem(menu, panelOffered, whileViewExists(view, std::move(setReminder)));
}
