#pragma once

#include <QtWidgets/QWidget>
#include <functional>

class Clock;
class JotBarViewModel;
class QLabel;
class QPushButton;

// The offer of a reminder found in the jot's text: when it would fire, buttons that move it
// by −15 minutes, +15 minutes, an hour or a day, "Just add" and "Add reminder". The focused
// button is the view model's; a click acts as that button's key would.
class JotReminderConfirmView final : public QWidget
{
    Q_OBJECT
public:
    JotReminderConfirmView(JotBarViewModel &model, const Clock &clock,
                           std::function<void(int action)> onAction, QWidget *parent = nullptr);

    void refresh();

private:
    JotBarViewModel &m_model;
    const Clock &m_clock;
    QLabel *m_date;
    QList<QPushButton *> m_buttons;
};
