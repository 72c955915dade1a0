#include "capture/reminders/panel/ReminderFineTuneSection.h"

#include "model/appearance/JotBarAccentPalette.h"
#include "widgets/glyphs/SymbolMark.h"
#include "widgets/reminders/TimeStepperField.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// The row's symbol in the accent, in a 24-point column, and its label.
QHBoxLayout *settingRow(const QString &symbol, const QString &label,
                        const JotBarAccentPalette &palette, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    QColor accent = palette.accent.toQColor();
    accent.setAlphaF(0.85);
    auto *mark = new SymbolMark(symbol, 15, accent, parent);
    mark->setFixedWidth(24);
    row->addWidget(mark);
    auto *text = new QLabel(label, parent);
    QFont font = text->font();
    font.setPointSizeF(15);
    text->setFont(font);
    row->addWidget(text);
    row->addSpacing(8);
    row->addStretch();
    return row;
}

} // namespace

ReminderFineTuneSection::ReminderFineTuneSection(
    std::function<Date()> readTime, std::function<void(Date)> writeTime, std::function<Date()> now,
    const JotBarAccentPalette &palette, Scheduler &scheduler, const ReminderCalendar &calendar,
    const ReminderDateTexts &texts, QWidget *parent)
    : QWidget(parent)
{
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(10);

    QHBoxLayout *timeRow = settingRow(QStringLiteral("clock"), tr("Time"), palette, this);
    TimeStepperField::Style style;
    style.minuteStep = 5;
    style.tint = this->palette().color(QPalette::WindowText);
    style.fontSize = 16;
    style.bare = false;
    style.showsSteppers = true;
    m_time = new TimeStepperField(std::move(readTime), std::move(writeTime), std::move(now), style,
                                  scheduler, calendar, texts, this);
    m_time->setMinimumHeight(38);
    timeRow->addWidget(m_time);
    rows->addLayout(timeRow);

    QHBoxLayout *repeatRow = settingRow(QStringLiteral("repeat"), tr("Repeat"), palette, this);
    m_repeat = new QPushButton(this);
    m_repeat->setFocusPolicy(Qt::NoFocus);
    m_repeat->setMinimumHeight(38);
    m_repeat->setAccessibleName(tr("Repeat"));
    m_repeatMenu = new QMenu(m_repeat);
    for (const ReminderRepeatChoices::Choice choice : ReminderRepeatChoices::menuOrder)
        m_repeatMenu->addAction(tr(ReminderRepeatChoices::title(choice)), this,
                                [this, choice] { Q_EMIT repeatChosen(choice); });
    m_repeat->setMenu(m_repeatMenu);
    repeatRow->addWidget(m_repeat);
    rows->addLayout(repeatRow);
}

void ReminderFineTuneSection::refresh(const QString &repeatText)
{
    m_time->boundTimeChanged();
    m_repeat->setText(repeatText);
    m_repeat->setAccessibleDescription(repeatText);
}
