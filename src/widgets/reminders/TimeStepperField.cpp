/*
 * Edits the time of day of a date held elsewhere, fetched through m_read whenever it is needed and
 * changed through m_write. Typing, the AM/PM button and the arrows let TimeStepperRules work out
 * the new date, write it and then show the bound value afresh. The toggle and the arrows start
 * from the bound date, not from the typed text. boundTimeChanged spares text being typed, while
 * commit replaces it. The calendar, the texts and whatever the callbacks refer to must outlive the
 * field.
 */
#include "widgets/reminders/TimeStepperField.h"

#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/reminders/TimeStepperRules.h"
#include "model/values/ClockTime.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/reminders/AutoRepeatStepperButton.h"

#include <QtGui/QFocusEvent>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr double cornerRadius = 8;

QLocale localeOf(const ReminderDateTexts &texts)
{
    return QLocale(QString::fromLatin1(texts.locale()));
}

QFont digitsFont(QFont font, double size)
{
    Fonts::setPoints(font, size);
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

TimeStepperField::TimeStepperField(std::function<Date()> read, std::function<void(Date)> write,
                                   std::function<Date()> now, const Style &style,
                                   Scheduler &scheduler, const ReminderCalendar &calendar,
                                   const ReminderDateTexts &texts, QWidget *parent)
    : QWidget(parent), m_read(std::move(read)), m_write(std::move(write)), m_now(std::move(now)),
      m_style(style), m_calendar(calendar), m_texts(texts),
      m_twelveHourClock(ClockTimeParsing::localeUsesTwelveHourClock(localeOf(texts)))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *entry = new QHBoxLayout;
    entry->setSpacing(5);
    entry->setContentsMargins(style.showsSteppers ? 12 : 0, 0, 0, 0);

    m_text = new QLineEdit(this);
    m_text->setFrame(false);
    // Only a click gives it the keyboard: opening its window must leave the keys where they
    // were routed.
    m_text->setFocusPolicy(Qt::ClickFocus);
    m_text->setAccessibleName(tr("Time"));
    m_text->setFont(digitsFont(font(), style.fontSize));
    QPalette textColours = m_text->palette();
    textColours.setColor(QPalette::Base, Qt::transparent);
    textColours.setColor(QPalette::Text, style.tint);
    textColours.setColor(QPalette::Highlight, style.tint);
    textColours.setColor(QPalette::HighlightedText, QApplication::palette().color(QPalette::Base));
    m_text->setPalette(textColours);
    m_text->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Focus changes of the line edit arrive in eventFilter, which refreshes or commits the text.
    m_text->installEventFilter(this);
    connect(m_text, &QLineEdit::textEdited, this, [this](const QString &typed) {
        // textEdited fires for the user's edits but not for setText, so correcting the text here
        // does not recurse. Text that passes unchanged is left alone, because setText would move
        // the cursor to the end.
        const QString kept = TimeStepperRules::sanitizedText(typed);
        if (kept != typed)
            m_text->setText(kept);
        fitTextWidth();
    });
    connect(m_text, &QLineEdit::returnPressed, this, [this] {
        // clearFocus sends a focus-out, so commit runs a second time; by then the field holds the
        // text of the value just shown.
        commit();
        m_text->clearFocus();
    });
    entry->addWidget(m_text, 0, Qt::AlignVCenter);

    // On a 24-hour clock m_meridiem stays null, which showBoundTime checks for.
    if (m_twelveHourClock) {
        m_meridiem = new QPushButton(this);
        m_meridiem->setFlat(true);
        m_meridiem->setFocusPolicy(Qt::NoFocus);
        m_meridiem->setCursor(Qt::PointingHandCursor);
        m_meridiem->setFont(digitsFont(font(), style.fontSize * 0.85));
        m_meridiem->setToolTip(tr("Toggle AM / PM"));
        m_meridiem->setAccessibleName(tr("Toggle AM or PM"));
        m_meridiem->setStyleSheet(
            QStringLiteral("QPushButton { border: none; padding: 0; color: %1; }")
                .arg(style.tint.name(QColor::HexArgb)));
        connect(m_meridiem, &QPushButton::clicked, this, &TimeStepperField::toggleMeridiem);
        entry->addWidget(m_meridiem, 0, Qt::AlignVCenter);
    }
    entry->addStretch();
    row->addLayout(entry, 1);

    if (style.showsSteppers) {
        auto *column = new QVBoxLayout;
        column->setSpacing(2);
        column->setContentsMargins(0, 0, 8, 0);
        // The default step of 5 minutes becomes 300 seconds; the down arrow passes -300.
        const qint64 stepSeconds = qint64(style.minuteStep) * 60;
        m_up = new AutoRepeatStepperButton(
            AutoRepeatStepperButton::Direction::up, [this, stepSeconds] { step(stepSeconds); },
            scheduler, this);
        m_down = new AutoRepeatStepperButton(
            AutoRepeatStepperButton::Direction::down, [this, stepSeconds] { step(-stepSeconds); },
            scheduler, this);
        column->addWidget(m_up);
        column->addWidget(m_down);
        row->addLayout(column);
    }
    // Calls m_read, so the bound date must be readable before the constructor returns.
    showBoundTime();
}

QString TimeStepperField::editingText() const
{
    return m_text->text();
}

QString TimeStepperField::displayText(Date time) const
{
    return TimeStepperRules::sanitizedText(m_texts.time(time));
}

void TimeStepperField::showBoundTime()
{
    const Date time = m_read();
    const QString text = displayText(time);
    // Setting equal text again would lose the cursor position and the selection.
    if (m_text->text() != text)
        m_text->setText(text);
    fitTextWidth();
    if (m_meridiem) {
        const QLocale locale = localeOf(m_texts);
        // Hours below 12 show the morning text, 12 and later the afternoon text.
        const QString period =
            m_calendar.fields(time).hour < 12 ? locale.amText() : locale.pmText();
        m_meridiem->setText(period);
        m_meridiem->setAccessibleDescription(period);
    }
}

void TimeStepperField::fitTextWidth()
{
    // Room for one more digit, so typing never scrolls the text.
    m_text->setFixedWidth(
        m_text->fontMetrics().horizontalAdvance(m_text->text() + QStringLiteral("0")) + 6);
}

void TimeStepperField::boundTimeChanged()
{
    if (m_text->hasFocus()) {
        // The day period follows the value; the typed text is the user's.
        const QString typed = m_text->text();
        // Overwrites the line edit as well as the day period, so the typed text is saved before
        // and put back after.
        showBoundTime();
        m_text->setText(typed);
        return;
    }
    showBoundTime();
}

void TimeStepperField::write(Date time)
{
    m_write(time);
    boundTimeChanged();
}

void TimeStepperField::commit()
{
    // If the text is rejected, nothing is written and showBoundTime puts the value's text back.
    // m_write is called directly because write() goes through boundTimeChanged, which would keep
    // the typed text while the field still has the focus, as it does on Return.
    const Date time = m_read();
    if (const std::optional<Date> typed = TimeStepperRules::committed(
            m_text->text(), time, m_style.clampToToday, m_now(), m_calendar, localeOf(m_texts)))
        m_write(*typed);
    showBoundTime();
}

void TimeStepperField::toggleMeridiem()
{
    if (!m_twelveHourClock)
        return;
    if (const std::optional<Date> toggled = TimeStepperRules::meridiemToggled(m_read(), m_calendar))
        write(*toggled);
}

void TimeStepperField::step(qint64 seconds)
{
    // The result is written without comparing it to the old value, so m_write runs even when the
    // step changes nothing.
    write(TimeStepperRules::stepped(m_read(), seconds, m_style.clampToToday, m_now(), m_calendar));
}

bool TimeStepperField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_text) {
        // Entering shows the current value before editing begins; leaving commits, also when the
        // whole window loses the focus. Both events still go on to the line edit.
        if (event->type() == QEvent::FocusIn)
            showBoundTime();
        else if (event->type() == QEvent::FocusOut)
            commit();
    }
    return QWidget::eventFilter(watched, event);
}

void TimeStepperField::paintEvent(QPaintEvent *)
{
    if (m_style.bare)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = palette().color(QPalette::WindowText);
    // Inset by half the 0.6-wide outline so that the stroke stays inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.3, 0.3, -0.3, -0.3);
    QPainterPath shape;
    shape.addRoundedRect(box, cornerRadius, cornerRadius);
    QColor fill = primary;
    fill.setAlphaF(0.08);
    painter.fillPath(shape, fill);
    QColor stroke = primary;
    stroke.setAlphaF(0.28);
    painter.setPen(QPen(stroke, 0.6));
    painter.drawPath(shape);
    // A white sheen fades from alpha 20 at the top to 0 at mid-height; the gradient's last colour
    // carries on below, so the lower half stays clear.
    QLinearGradient highlight(box.topLeft(), QPointF(box.left(), box.center().y()));
    highlight.setColorAt(0, QColor(255, 255, 255, 20));
    highlight.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(QPen(QBrush(highlight), 0.5));
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius - 0.5,
                            cornerRadius - 0.5);
}
