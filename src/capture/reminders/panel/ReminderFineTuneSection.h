#pragma once

#include "model/reminders/ReminderRepeatChoices.h"
#include "model/reminders/ReminderSound.h"
#include "model/values/Date.h"

#include <QtWidgets/QWidget>
#include <functional>

class MirvoCalendarView;
class MonthCalendarTexts;
class ReminderCalendar;
class ReminderDateTexts;
class Scheduler;
class SettingMenuButton;
class TimeStepperField;
struct JotBarAccentPalette;

// The reminders panel's fine-tune rows: a month calendar on a card for the day, the time of
// day with arrows that step five minutes, the repeat menu showing how the draft repeats and
// the sound menu showing its sound.
class ReminderFineTuneSection final : public QWidget
{
    Q_OBJECT
public:
    // The panel's draft as the rows edit it, and the panel's clock.
    struct Bindings
    {
        std::function<Date()> readTime;
        std::function<void(Date)> writeTime;
        std::function<Date()> readDate;
        std::function<void(Date)> writeDate;
        std::function<Date()> now;
    };

    ReminderFineTuneSection(const Bindings &bindings, const JotBarAccentPalette &palette,
                            Scheduler &scheduler, const ReminderCalendar &calendar,
                            const ReminderDateTexts &texts, const MonthCalendarTexts &monthTexts,
                            QWidget *parent = nullptr);

    // The draft changed: the calendar, the time, the repeat's words and the sound follow it.
    void refresh(const QString &repeatText, ReminderSound sound);
    MirvoCalendarView *calendarView() const { return m_calendar; }
    TimeStepperField *timeField() const { return m_time; }
    SettingMenuButton *repeatButton() const { return m_repeat; }
    SettingMenuButton *soundButton() const { return m_sound; }

Q_SIGNALS:
    void repeatChosen(ReminderRepeatChoices::Choice choice);
    void soundChosen(ReminderSound sound);
    // The calendar shows more or fewer weeks.
    void heightChanged();

private:
    MirvoCalendarView *m_calendar = nullptr;
    TimeStepperField *m_time = nullptr;
    SettingMenuButton *m_repeat = nullptr;
    SettingMenuButton *m_sound = nullptr;
};
