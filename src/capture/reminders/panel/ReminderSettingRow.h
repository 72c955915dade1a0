#pragma once

#include "model/reminders/ReminderRepeatChoices.h"
#include "model/reminders/ReminderSound.h"

#include <QtWidgets/QWidget>
#include <functional>

class QColor;
class QMenu;

// A setting row of the reminders panel: the row's symbol in the accent, in a 24-point column,
// its label, and at the trailing end its control in a setting box.
class ReminderSettingRow final : public QWidget
{
    Q_OBJECT
public:
    ReminderSettingRow(const QString &symbol, const QString &label, QWidget *control,
                       const QColor &accent, QWidget *parent = nullptr);
};

namespace ReminderPanelMenus {

// The six repeat choices in their order.
void addRepeatChoices(QMenu &menu, std::function<void(ReminderRepeatChoices::Choice)> chosen);
// Every sound, none first, then by name.
void addSoundChoices(QMenu &menu, std::function<void(ReminderSound)> chosen);

} // namespace ReminderPanelMenus
