/*
 * Builds the panel's detailed editing rows and keeps them in step with a draft that lives
 * elsewhere. The calendar and the time field read and write it through the callbacks in Bindings,
 * while the repeat and sound menus only emit signals. A choice therefore shows once the owner has
 * changed its draft and called refresh, which has the two bound fields read again and hands the
 * two menu buttons their new text.
 */
#include "capture/reminders/panel/ReminderFineTuneSection.h"

#include "capture/reminders/panel/ReminderSettingRow.h"
#include "capture/reminders/panel/SettingMenuButton.h"
#include "model/appearance/JotBarAccentPalette.h"
#include "widgets/reminders/MirvoCalendarView.h"
#include "widgets/reminders/TimeStepperField.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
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
        // The outline is one unit wide and centred on the path, so the path is inset by half a
        // unit: on a 100-wide card it runs from 0.5 to 99.5 and the stroke covers 0 to 100 without
        // being clipped.
        const QPainterPath card =
            continuousRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16);
        // One colour serves both passes, so its alpha has to be set again before each: 4% for the
        // fill, then 6% for the outline.
        primary.setAlphaF(0.04f);
        painter.fillPath(card, primary);
        primary.setAlphaF(0.06f);
        painter.strokePath(card, QPen(primary, 1));
    }
};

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
    // Passed on as the section's own signal, so the owner can measure again without knowing the
    // calendar.
    connect(m_calendar, &MirvoCalendarView::heightChanged, this,
            &ReminderFineTuneSection::heightChanged);
    cardLayout->addWidget(m_calendar);
    rows->addWidget(card);
    rows->addSpacing(12);

    auto *settings = new QVBoxLayout;
    settings->setSpacing(10);
    const QColor accent = palette.accent.toQColor();
    TimeStepperField::Style style;
    style.minuteStep = 5;
    // The parameter named palette hides the widget's method, hence this->. The colour is read
    // once, here, so the parent's palette must already carry the panel's text colour when the
    // section is built.
    style.tint = this->palette().color(QPalette::WindowText);
    style.fontSize = 16;
    style.bare = true;
    style.showsSteppers = true;
    m_time = new TimeStepperField(bindings.readTime, bindings.writeTime, bindings.now, style,
                                  scheduler, calendar, texts);
    settings->addWidget(new ReminderSettingRow(QStringLiteral("clock"), tr("Time"), m_time,
                                               accent, this));

    m_repeat = new SettingMenuButton(tr("Repeat"));
    // The handler only emits and leaves the button's shown value alone; that value changes when
    // refresh brings the new text.
    ReminderPanelMenus::addRepeatChoices(*m_repeat->menu(), [this](auto choice) {
        Q_EMIT repeatChosen(choice);
    });
    settings->addWidget(new ReminderSettingRow(QStringLiteral("repeat"), tr("Repeat"), m_repeat,
                                               accent, this));

    m_sound = new SettingMenuButton(tr("Sound"));
    ReminderPanelMenus::addSoundChoices(*m_sound->menu(), [this](ReminderSound sound) {
        Q_EMIT soundChosen(sound);
    });
    settings->addWidget(new ReminderSettingRow(QStringLiteral("bell"), tr("Sound"), m_sound,
                                               accent, this));
    rows->addLayout(settings);
}

// The calendar and the time field get no value here because they fetch it through their read
// callbacks, so the draft must be up to date before this call.
void ReminderFineTuneSection::refresh(const QString &repeatText, ReminderSound sound)
{
    m_calendar->boundDateChanged();
    m_time->boundTimeChanged();
    m_repeat->setValue(repeatText);
    m_sound->setValue(ReminderSounds::displayName(sound));
}
