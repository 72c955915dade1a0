#pragma once

#include "model/reminders/ReminderRepeatChoices.h"
#include "model/values/Date.h"

#include <QtWidgets/QWidget>
#include <functional>

class MirvoCalendarView;
class MonthCalendarTexts;
class QMenu;
class ReminderCalendar;
class ReminderDateTexts;
class Scheduler;
class SettingMenuButton;
class TimeStepperField;
struct JotBarAccentPalette;

// The reminders panel's fine-tune rows: a month calendar on a card for the day, the time of
// day with arrows that step five minutes, and the repeat menu showing how the draft repeats.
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

    // The draft changed: the calendar, the time and the repeat's words follow it.
    void refresh(const QString &repeatText);
    MirvoCalendarView *calendarView() const { return m_calendar; }
    TimeStepperField *timeField() const { return m_time; }
    SettingMenuButton *repeatButton() const { return m_repeat; }
    QMenu *repeatMenu() const { return m_repeatMenu; }

Q_SIGNALS:
    void repeatChosen(ReminderRepeatChoices::Choice choice);
    // The calendar shows more or fewer weeks.
    void heightChanged();

private:
    MirvoCalendarView *m_calendar = nullptr;
    TimeStepperField *m_time = nullptr;
    SettingMenuButton *m_repeat = nullptr;
    QMenu *m_repeatMenu = nullptr;
};
