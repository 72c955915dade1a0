#include "capture/jotbar/JotReminderConfirmView.h"

#include "capture/jotbar/JotBarViewModel.h"
#include "model/reminders/ReminderConfirmDateText.h"
#include "model/reminders/ReminderDateTexts.h"
#include "platform/time/Clock.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

JotReminderConfirmView::JotReminderConfirmView(JotBarViewModel &model, const Clock &clock,
                                               std::function<void(int action)> onAction,
                                               QWidget *parent)
    : QWidget(parent), m_model(model), m_clock(clock), m_date(new QLabel(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->addWidget(m_date);
    auto *row = new QHBoxLayout;
    const QStringList labels{tr("−15m"), tr("+15m"),     tr("+1h"),
                             tr("+1d"),  tr("Just add"), tr("Add reminder")};
    for (int i = 0; i < labels.size(); ++i) {
        auto *button = new QPushButton(labels.at(i), this);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFlat(i < 4);
        connect(button, &QPushButton::clicked, this, [onAction, i] { onAction(i); });
        row->addWidget(button);
        m_buttons.append(button);
    }
    column->addLayout(row);
}

void JotReminderConfirmView::refresh()
{
    QString text = tr("Remind me %1")
                       .arg(reminderConfirmDateText(m_model.customReminderDate(), m_clock.now(),
                                                    ReminderDateTexts::current()));
    if (m_model.detectedRecurrence())
        text += u'\n' + tr("Repeats");
    m_date->setText(text);
    const int focused = int(m_model.confirmActionFocus());
    for (int i = 0; i < m_buttons.size(); ++i) {
        QFont font = m_buttons.at(i)->font();
        font.setBold(i == focused);
        m_buttons.at(i)->setFont(font);
        m_buttons.at(i)->setDown(i == focused);
    }
}
