#pragma once

#include "widgets/opacity/PaintedOutline.h"
#include "model/appearance/JotBarAccentPalette.h"
#include "model/values/Date.h"

#include <QtWidgets/QWidget>
#include <functional>

class JotReminderCalendar;
class JotReminderCancelButton;
class JotReminderDateCapsule;
class JotSetReminderButton;
class QDate;
class QTime;
class QTimeEdit;
class Scheduler;

// The jot bar's date and time picker, shown in place of the reminder choices after "Pick date &
// time…": a month calendar and an hour-and-minute field bound to one date, the label the
// reminder would read with ("Tomorrow · 9:00 AM") kept up with both, then "Cancel" and "Set
// reminder". Nothing before the present can be picked: earlier days are off and today's time
// stops at the present, as of the last time the date was shown. A date handed in is shown as it
// is, even one that has passed meanwhile; only the user's own picks are reported. The panel sits
// inside a margin that holds its shadow; it is drawn light or dark as the bar is.
class JotCustomReminderPicker final : public QWidget, public PaintedOutline
{
    Q_OBJECT

public:
    JotCustomReminderPicker(const JotBarAccentPalette &palette, bool dark, Scheduler &scheduler,
                            QWidget *parent = nullptr);
    ~JotCustomReminderPicker() override;

    // The owner's date; not reported back.
    void setDate(Date date);
    Date date() const { return m_date; }

    // The user picked another day or time.
    std::function<void(Date)> onDateChanged;
    // "Cancel": back to the reminder choices.
    std::function<void()> onCancel;
    // "Set reminder", with the date as picked.
    std::function<void(Date)> onSet;

    // What it is drawn in.
    const JotBarAccentPalette &colors() const { return m_palette; }
    bool isDark() const { return m_dark; }

    // The panel within the shadow's margin.
    QRect panelRect() const;
    JotReminderCalendar *calendar() const { return m_calendar; }
    QTimeEdit *timeEdit() const { return m_time; }
    JotReminderDateCapsule *dateCapsule() const { return m_capsule; }
    JotReminderCancelButton *cancelButton() const { return m_cancel; }
    JotSetReminderButton *setButton() const { return m_set; }

    // What it fills, where no compositor blends it.
    QPainterPath paintedOutline() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *makeHeader();
    QWidget *makeDateBlock();
    QWidget *makeButtonRow(Scheduler &scheduler);
    void showDate();
    void pick(const QDate &day, const QTime &time);

    JotBarAccentPalette m_palette;
    bool m_dark;
    const Scheduler &m_scheduler;
    Date m_date;
    JotReminderDateCapsule *m_capsule = nullptr;
    QWidget *m_dateBlock = nullptr;
    QWidget *m_hairline = nullptr;
    JotReminderCalendar *m_calendar = nullptr;
    QTimeEdit *m_time = nullptr;
    JotReminderCancelButton *m_cancel = nullptr;
    JotSetReminderButton *m_set = nullptr;
};
