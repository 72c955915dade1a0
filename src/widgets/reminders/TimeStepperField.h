#pragma once

#include "model/values/Date.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>

class AutoRepeatStepperButton;
class QLineEdit;
class QPushButton;
class ReminderCalendar;
class ReminderDateTexts;
class Scheduler;

// A time of day that can be typed, switched between AM and PM and stepped: the time of a bound
// date as digits with one colon, an AM/PM button where the locale counts hours in halves of
// the day, and optionally up and down arrows that step by a fixed number of minutes. Leaving
// the field or Return reads the typed text back into the date; text that is no time of day,
// or with `clampToToday` a time off today, puts the value's text back. Only the time of day
// changes. While the field has the keyboard, changes of the bound date leave the typed text.
class TimeStepperField final : public QWidget
{
    Q_OBJECT
public:
    struct Style
    {
        bool clampToToday = false;
        int minuteStep = 5;
        QColor tint;
        double fontSize = 16;
        // No background, border or highlight of its own.
        bool bare = false;
        bool showsSteppers = true;
    };

    // `read` gives the bound date and `write` sets it; `now` is today for clamping.
    TimeStepperField(std::function<Date()> read, std::function<void(Date)> write,
                     std::function<Date()> now, const Style &style, Scheduler &scheduler,
                     const ReminderCalendar &calendar, const ReminderDateTexts &texts,
                     QWidget *parent = nullptr);

    // The bound date changed elsewhere.
    void boundTimeChanged();
    // The typed text read back into the date.
    void commit();
    void toggleMeridiem();
    void step(qint64 seconds);

    QString editingText() const;
    bool isTwelveHourClock() const { return m_twelveHourClock; }
    QPushButton *meridiemButton() const { return m_meridiem; }
    QLineEdit *textField() const { return m_text; }
    AutoRepeatStepperButton *upArrow() const { return m_up; }
    AutoRepeatStepperButton *downArrow() const { return m_down; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString displayText(Date time) const;
    void showBoundTime();
    void fitTextWidth();
    void write(Date time);

    std::function<Date()> m_read;
    std::function<void(Date)> m_write;
    std::function<Date()> m_now;
    Style m_style;
    const ReminderCalendar &m_calendar;
    const ReminderDateTexts &m_texts;
    bool m_twelveHourClock;
    QLineEdit *m_text = nullptr;
    QPushButton *m_meridiem = nullptr;
    AutoRepeatStepperButton *m_up = nullptr;
    AutoRepeatStepperButton *m_down = nullptr;
};
