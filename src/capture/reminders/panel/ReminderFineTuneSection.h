#pragma once

#include "model/reminders/ReminderRepeatChoices.h"

#include <QtWidgets/QWidget>
#include <functional>

class QMenu;
class QPushButton;
class ReminderCalendar;
class ReminderDateTexts;
class Scheduler;
class TimeStepperField;
struct JotBarAccentPalette;

// The reminders panel's fine-tune rows: the time of day with arrows that step five minutes,
// and the repeat menu showing how the draft repeats.
class ReminderFineTuneSection final : public QWidget
{
    Q_OBJECT
public:
    // `readTime`/`writeTime` are the panel's schedule time; `now` is the panel's clock.
    ReminderFineTuneSection(std::function<Date()> readTime, std::function<void(Date)> writeTime,
                            std::function<Date()> now, const JotBarAccentPalette &palette,
                            Scheduler &scheduler, const ReminderCalendar &calendar,
                            const ReminderDateTexts &texts, QWidget *parent = nullptr);

    // The draft changed: the time and the repeat's words follow it.
    void refresh(const QString &repeatText);
    TimeStepperField *timeField() const { return m_time; }
    QPushButton *repeatButton() const { return m_repeat; }
    QMenu *repeatMenu() const { return m_repeatMenu; }

Q_SIGNALS:
    void repeatChosen(ReminderRepeatChoices::Choice choice);

private:
    TimeStepperField *m_time = nullptr;
    QPushButton *m_repeat = nullptr;
    QMenu *m_repeatMenu = nullptr;
};
