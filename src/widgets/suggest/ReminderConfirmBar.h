#pragma once

#include "model/values/Date.h"

#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>

class QEasingCurve;
class QFrame;
class QLabel;
class QPoint;
class ReminderConfirmButton;
class ScheduledTween;
class Scheduler;
class TimeStepperField;
struct JotBarAccentPalette;
struct InlineConfirmModel;

// The floating bar that confirms a suggested reminder, drawn on the jot reminder surface: the
// date pill (the alarm, the day and a time field), under it how far off that is, a divider and
// the repeat chip (its symbol and text), four date nudges, "More options…" and "Add reminder"
// with its Return key cap. A tool window over its note that takes activation only while its
// time field is typed into (from a click in it until the owner ends the edit); its controls
// take no focus, so typing stays in the note, and the arrow keys move a ring, 3 points outside
// the control, that the owner keeps in the model. Once shown, a new date springs the pill to
// its new width and a change of repeat eases the repeat chip to its new one over 0.15 s (both at
// once under Reduce Motion); its animations run on the given scheduler.
class ReminderConfirmBar final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int barWidth = 460;

    struct Content
    {
        // "Tomorrow", "Tonight", "Tue": the time field shows the model's date beside it.
        QString day;
        // "in 5 hours", "2 minutes ago".
        QString relativeTime;
        // Empty without a repeat.
        QString repeat;
        // The date is still ahead: without it Add is disabled.
        bool canAdd = false;
    };

    ReminderConfirmBar(const JotBarAccentPalette &palette, bool dark, Scheduler &scheduler,
                       QWidget *noteWindow);
    ~ReminderConfirmBar() override;

    void setContent(const InlineConfirmModel &model, const Content &content);
    // Shows the bar at the origin; animated, it fades in rising from 12 px below. Where its time
    // field stands is logged for scripts.
    void appear(const QPoint &origin, bool animated);

    // The control with this index (InlineConfirmModel::Item).
    ReminderConfirmButton &item(int index) const { return *m_items.at(index); }
    TimeStepperField &timeField() const { return *m_time; }
    // The date pill, the alarm to the time field.
    QFrame &datePill() const { return *m_pill; }

    // The time field has the keyboard.
    bool isEditingTime() const;
    bool isInTimeField(const QObject *object) const;
    // Reads the typed time back and gives up activation again.
    void endTimeEdit();

    // Called with the item's index (InlineConfirmModel::Item).
    std::function<void(int)> onItem;
    // The time field set another time of day.
    std::function<void(Date)> onDateEdited;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    void paintEvent(QPaintEvent *event) override;

private:
    void beginTimeEdit();
    // Moves the widget from its current width to the one its new texts take.
    void tweenWidth(QWidget &widget, ScheduledTween &tween, double seconds,
                    const QEasingCurve &curve);
    // A negative width lets the widget take its own.
    void setItemWidth(QWidget &widget, double width);

    ReminderConfirmButton *itemButton(int index, const QString &title, const QString &name);

    std::unique_ptr<JotBarAccentPalette> m_palette;
    bool m_dark;
    Scheduler &m_scheduler;
    QFrame *m_pill;
    ScheduledTween *m_pillSpring;
    ScheduledTween *m_repeatEase;
    QString m_repeatText;
    QLabel *m_date;
    QLabel *m_relativeTime;
    TimeStepperField *m_time = nullptr;
    Date m_boundDate;
    QList<ReminderConfirmButton *> m_items;
    std::optional<int> m_focusIndex;
};
