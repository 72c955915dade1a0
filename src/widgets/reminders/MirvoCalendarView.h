#pragma once

#include "model/reminders/MonthCalendarRules.h"
#include "model/values/Date.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class CalendarNavButton;
class MonthCalendarTexts;
class QLabel;
class ReminderCalendar;
class ScheduledTween;
class Scheduler;

// A month of whole weeks for picking a day: a header that pages by a year or a month around
// the month's title, the weekday names from the calendar's first weekday, and the days, today
// ringed in the tint, the chosen day filled with it, past days and days of the neighbouring
// months muted. A click on a day that is not past moves the bound date to that day and keeps
// its time of day; the page follows the bound date when it moves to another month, and paging
// fades the grid in over 0.2 s (at once with Reduce Motion). Unless bare, the calendar sits on a
// tinted rounded card of its own. Assistive tools find every day (MirvoCalendarAccessible).
class MirvoCalendarView final : public QWidget
{
    Q_OBJECT
public:
    struct Style
    {
        QColor tint;
        // Drawn over the tint: the chosen day's number.
        QColor paperContrast;
        bool bare = false;
    };

    // `read` gives the bound date and `write` sets it; `now` is today.
    MirvoCalendarView(std::function<Date()> read, std::function<void(Date)> write,
                      std::function<Date()> now, const Style &style,
                      const ReminderCalendar &calendar, const MonthCalendarTexts &texts,
                      Scheduler &scheduler, QWidget *parent = nullptr);

    // The bound date changed elsewhere: the page follows it to another month.
    void boundDateChanged();
    // Pages by months (12 for a year); nothing when the calendar cannot.
    void shiftMonth(int months);
    // Moves the bound date to that day, unless the day is past.
    void select(Date day);

    Date displayedMonth() const { return m_displayedMonth; }
    std::optional<Date> hoveredDate() const { return m_hoveredDate; }
    QList<Date> gridDays() const;
    QString monthTitle() const;
    QList<QString> weekdaySymbols() const;
    // Where a grid day is drawn, in this widget; empty when it is not shown.
    QRect dayRect(Date day) const;
    // How a grid day reads now, and its full date as assistive tools speak it.
    MonthCalendarRules::DayLook dayLook(Date day) const;
    QString spokenDay(Date day) const;
    double gridOpacity() const { return m_gridOpacity; }
    QList<CalendarNavButton *> navButtons() const { return m_nav; }

    // The pointer entered or left a day.
    void updateHover(Date day, bool inside);

Q_SIGNALS:
    // The number of weeks shown changed: the height follows.
    void heightChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void showMonth(Date monthStart, bool animated);
    void fitHeight();
    QRectF gridArea() const;
    std::optional<Date> dayAt(QPointF point) const;
    void paintDays(QPainter &painter);

    std::function<Date()> m_read;
    std::function<void(Date)> m_write;
    std::function<Date()> m_now;
    Style m_style;
    const ReminderCalendar &m_calendar;
    const MonthCalendarTexts &m_texts;
    Date m_displayedMonth;
    std::optional<Date> m_hoveredDate;
    double m_gridOpacity = 1;
    ScheduledTween *m_pageFade;
    QLabel *m_title = nullptr;
    QList<CalendarNavButton *> m_nav;
    qsizetype m_rows = 0;
};
