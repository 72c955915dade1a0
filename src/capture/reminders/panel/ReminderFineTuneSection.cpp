#include "capture/reminders/panel/ReminderFineTuneSection.h"

#include "capture/reminders/panel/SettingMenuButton.h"
#include "model/appearance/JotBarAccentPalette.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/glyphs/SymbolMark.h"
#include "widgets/reminders/MirvoCalendarView.h"
#include "widgets/reminders/ReminderSettingControl.h"
#include "widgets/reminders/TimeStepperField.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>

namespace {

// The calendar's card: a faint rounded rectangle in the text colour around it.
class CalendarCard final : public QWidget
{
public:
    explicit CalendarCard(QWidget *parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor primary = palette().color(QPalette::WindowText);
        const QPainterPath card =
            continuousRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16);
        primary.setAlphaF(0.04f);
        painter.fillPath(card, primary);
        primary.setAlphaF(0.06f);
        painter.strokePath(card, QPen(primary, 1));
    }
};

// The row's symbol in the accent, in a 24-point column, and its label.
QHBoxLayout *settingRow(const QString &symbol, const QString &label,
                        const JotBarAccentPalette &palette, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    QColor accent = palette.accent.toQColor();
    accent.setAlphaF(0.85f);
    auto *mark = new SymbolMark(symbol, 15, accent, parent);
    mark->setFixedWidth(24);
    row->addWidget(mark);
    auto *text = new QLabel(label, parent);
    QFont font = text->font();
    Fonts::setPoints(font, 15);
    text->setFont(font);
    row->addWidget(text);
    row->addSpacing(8);
    row->addStretch();
    return row;
}

} // namespace

ReminderFineTuneSection::ReminderFineTuneSection(const Bindings &bindings,
                                                 const JotBarAccentPalette &palette,
                                                 Scheduler &scheduler,
                                                 const ReminderCalendar &calendar,
                                                 const ReminderDateTexts &texts,
                                                 const MonthCalendarTexts &monthTexts,
                                                 QWidget *parent)
    : QWidget(parent)
{
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    auto *card = new CalendarCard(this);
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(12, 12, 12, 12);
    MirvoCalendarView::Style calendarStyle;
    calendarStyle.tint = palette.identity.toQColor();
    calendarStyle.paperContrast = palette.accentText.toQColor();
    calendarStyle.bare = true;
    m_calendar = new MirvoCalendarView(bindings.readDate, bindings.writeDate, bindings.now,
                                       calendarStyle, calendar, monthTexts, scheduler, card);
    connect(m_calendar, &MirvoCalendarView::heightChanged, this,
            &ReminderFineTuneSection::heightChanged);
    cardLayout->addWidget(m_calendar);
    rows->addWidget(card);
    rows->addSpacing(12);

    auto *settings = new QVBoxLayout;
    settings->setSpacing(10);
    QHBoxLayout *timeRow = settingRow(QStringLiteral("clock"), tr("Time"), palette, this);
    TimeStepperField::Style style;
    style.minuteStep = 5;
    style.tint = this->palette().color(QPalette::WindowText);
    style.fontSize = 16;
    style.bare = true;
    style.showsSteppers = true;
    m_time = new TimeStepperField(bindings.readTime, bindings.writeTime, bindings.now, style,
                                  scheduler, calendar, texts);
    timeRow->addWidget(new ReminderSettingControl(m_time, this));
    settings->addLayout(timeRow);

    QHBoxLayout *repeatRow = settingRow(QStringLiteral("repeat"), tr("Repeat"), palette, this);
    m_repeat = new SettingMenuButton(tr("Repeat"));
    m_repeatMenu = new QMenu(m_repeat);
    for (const ReminderRepeatChoices::Choice choice : ReminderRepeatChoices::menuOrder)
        m_repeatMenu->addAction(tr(ReminderRepeatChoices::title(choice)), this,
                                [this, choice] { Q_EMIT repeatChosen(choice); });
    m_repeat->setMenu(m_repeatMenu);
    repeatRow->addWidget(new ReminderSettingControl(m_repeat, this));
    settings->addLayout(repeatRow);
    rows->addLayout(settings);
}

void ReminderFineTuneSection::refresh(const QString &repeatText)
{
    m_calendar->boundDateChanged();
    m_time->boundTimeChanged();
    m_repeat->setValue(repeatText);
}
