/*
 * Shows one month as a header of real child widgets above weekday names and days that are painted
 * by hand. The bound date is never stored: it is read through a closure whenever it is needed,
 * while the displayed month is the widget's own state and may differ from it. Choosing a day
 * writes the date and then calls boundDateChanged, which turns the page if needed; page changes go
 * through showMonth, which sets title, fade and height together. Painting, pointer tests and
 * accessibility share dayRect, so they agree on where a day is.
 */
#include "widgets/reminders/MirvoCalendarView.h"

#include "model/reminders/MonthCalendarRules.h"
#include "model/reminders/MonthCalendarTexts.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/ScheduledTween.h"
#include "widgets/painting/ColorMixing.h"
#include "widgets/reminders/CalendarNavButton.h"
#include "widgets/reminders/MirvoCalendarAccessible.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

namespace {

// These heights add up in both fitHeight and gridArea, so a row added to one must be added to the
// other.
constexpr int monthPadding = 9;
constexpr int monthHeaderHeight = 28;
constexpr int monthWeekdayGap = 6;
constexpr int monthWeekdayHeight = 16;
constexpr int monthGridGap = 4;
constexpr int monthCellHeight = 34;
constexpr double monthColumnGap = 6;
constexpr double monthRowGap = 4;
constexpr double monthCellRadius = 7;
constexpr double monthPageSeconds = 0.2;

struct MonthNavStep
{
    const char *symbol;
    const char *label;
    int months;
};

// The labels are only marked for translation here and translated by tr when the buttons are made;
// the context named must therefore be this class.
constexpr MonthNavStep monthBackSteps[] = {
    {"chevron.left.2", QT_TRANSLATE_NOOP("MirvoCalendarView", "Previous Year"), -12},
    {"chevron.left", QT_TRANSLATE_NOOP("MirvoCalendarView", "Previous Month"), -1},
};
constexpr MonthNavStep monthForwardSteps[] = {
    {"chevron.right", QT_TRANSLATE_NOOP("MirvoCalendarView", "Next Month"), 1},
    {"chevron.right.2", QT_TRANSLATE_NOOP("MirvoCalendarView", "Next Year"), 12},
};

} // namespace

// The calendar, texts and scheduler are taken by reference, and the first two are kept, so they
// must outlive the widget. The displayed month is read through m_read, since `read` has already
// been moved from; that relies on m_read being declared first.
MirvoCalendarView::MirvoCalendarView(std::function<Date()> read, std::function<void(Date)> write,
                                     std::function<Date()> now, const Style &style,
                                     const ReminderCalendar &calendar,
                                     const MonthCalendarTexts &texts, Scheduler &scheduler,
                                     QWidget *parent)
    : QWidget(parent), m_read(std::move(read)), m_write(std::move(write)),
      m_now(std::move(now)), m_style(style), m_calendar(calendar), m_texts(texts),
      m_displayedMonth(MonthCalendarRules::startOfMonth(m_read(), calendar)),
      m_pageFade(ScheduledTween::redrawing(scheduler, *this, m_gridOpacity))
{
    MirvoCalendarAccessible::install();
    // Without tracking, move events would come only while a button is down and hover would not
    // work.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *stack = new QVBoxLayout(this);
    const int padding = style.bare ? 0 : monthPadding;
    stack->setContentsMargins(padding, padding, padding, padding);
    stack->setSpacing(0);
    auto *header = new QHBoxLayout;
    header->setSpacing(6);
    header->setContentsMargins(0, 0, 0, 0);
    const auto addNav = [this, header](const MonthNavStep &step) {
        auto *button = new CalendarNavButton(QString::fromLatin1(step.symbol), tr(step.label), this);
        const int months = step.months;
        connect(button, &QAbstractButton::clicked, this, [this, months] { shiftMonth(months); });
        header->addWidget(button);
        // The order of m_nav is left to right in the header, and also the order in which assistive
        // tools meet the buttons.
        m_nav.append(button);
    };
    for (const MonthNavStep &step : monthBackSteps)
        addNav(step);
    header->addSpacing(8);
    m_title = new QLabel(this);
    QFont titleFont = font();
    Fonts::setPoints(titleFont, 15);
    titleFont.setWeight(QFont::DemiBold);
    m_title->setFont(titleFont);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setMinimumHeight(monthHeaderHeight);
    header->addWidget(m_title, 1);
    header->addSpacing(8);
    for (const MonthNavStep &step : monthForwardSteps)
        addNav(step);
    stack->addLayout(header);
    // The stretch holds the header at the top and leaves the space below free for the painted
    // weekdays and days.
    stack->addStretch();
    // Needs the title label to exist. m_rows is still 0, so this first call also sets the height.
    showMonth(m_displayedMonth, false);
}

MonthCalendarRules::DayLook MirvoCalendarView::dayLook(Date day) const
{
    return MonthCalendarRules::look(day, m_displayedMonth, m_read(), m_now(), m_calendar);
}

QString MirvoCalendarView::spokenDay(Date day) const
{
    return m_texts.spokenDay(day);
}

// A day's position in this list gives its row and column, and its place among the accessible days.
QList<Date> MirvoCalendarView::gridDays() const
{
    return MonthCalendarRules::gridDays(m_displayedMonth, m_calendar);
}

QString MirvoCalendarView::monthTitle() const
{
    return m_title->text();
}

QList<QString> MirvoCalendarView::weekdaySymbols() const
{
    return MonthCalendarRules::rotatedWeekdaySymbols(m_texts.weekdaySymbols(), m_calendar);
}

void MirvoCalendarView::boundDateChanged()
{
    const Date month = MonthCalendarRules::startOfMonth(m_read(), m_calendar);
    // Both sides are starts of months, so a change of day within the shown month redraws without a
    // fade.
    if (month != m_displayedMonth)
        showMonth(month, true);
    update();
}

// Pages without touching the bound date, so the chosen day may leave the page; the next
// boundDateChanged brings its month back.
void MirvoCalendarView::shiftMonth(int months)
{
    if (const auto month = MonthCalendarRules::shiftedMonth(m_displayedMonth, months, m_calendar))
        showMonth(*month, true);
}

void MirvoCalendarView::select(Date day)
{
    if (!dayLook(day).choosable())
        return;
    const std::optional<Date> chosen = MonthCalendarRules::selecting(day, m_read(), m_calendar);
    if (!chosen)
        return;
    m_write(*chosen);
    // The page follows at once, without waiting for the owner to report the change: picking 2
    // April from the end of March's grid turns the page to April.
    boundDateChanged();
}

void MirvoCalendarView::showMonth(Date monthStart, bool animated)
{
    m_displayedMonth = monthStart;
    m_title->setText(m_texts.monthTitle(monthStart));
    if (animated && !AccessibilitySettings::reduceMotion()) {
        // Set to 0 before the tween starts, so a repaint ahead of its first step does not flash
        // the new days at full strength.
        m_gridOpacity = 0;
        m_pageFade->start(0, 1, monthPageSeconds, QEasingCurve::InOutQuad);
    } else {
        // A fade still running would go on changing the opacity, so it is stopped before the value
        // is set.
        m_pageFade->stop();
        m_gridOpacity = 1;
    }
    fitHeight();
    update();
}

void MirvoCalendarView::fitHeight()
{
    // Rounds up to whole weeks: 35 days give 5 rows, 42 give 6.
    const qsizetype rows = (gridDays().size() + 6) / 7;
    if (!assignIfChanged(m_rows, rows))
        return;
    const int padding = m_style.bare ? 0 : monthPadding;
    // Five rows take 5 × 34 + 4 × 4 = 186; with the 72 above and around them the card is 258 high,
    // or 240 when bare. Six rows add 38.
    const int grid = int(rows * monthCellHeight + std::max<qsizetype>(0, rows - 1) * monthRowGap);
    setFixedHeight(2 * padding + monthHeaderHeight + monthWeekdayGap + monthWeekdayHeight + monthGridGap + grid);
    Q_EMIT heightChanged();
}

QRectF MirvoCalendarView::gridArea() const
{
    const int padding = m_style.bare ? 0 : monthPadding;
    // With the card's padding the days start at 9 + 28 + 6 + 16 + 4 = 63, or at 54 when bare.
    const double top = padding + monthHeaderHeight + monthWeekdayGap + monthWeekdayHeight + monthGridGap;
    return QRectF(padding, top, width() - 2 * padding, height() - padding - top);
}

// For a carded calendar 292 wide, the area is 274 and each column (274 - 36) / 7 = 34. The day at
// index 9 is in row 1, column 2, so it starts at x = 9 + 2 × 40 = 89 and y = 63 + 38 = 101.
// Rounding outward to whole pixels stays within the gaps.
QRect MirvoCalendarView::dayRect(Date day) const
{
    const QList<Date> days = gridDays();
    const qsizetype index = days.indexOf(day);
    if (index < 0)
        return {};
    const QRectF area = gridArea();
    const double columnWidth = (area.width() - 6 * monthColumnGap) / 7;
    const double x = area.left() + double(index % 7) * (columnWidth + monthColumnGap);
    const double y = area.top() + double(index / 7) * (monthCellHeight + monthRowGap);
    return QRectF(x, y, columnWidth, monthCellHeight).toAlignedRect();
}

// A point in a gap between cells belongs to no day, so hover ends there and a click does nothing.
std::optional<Date> MirvoCalendarView::dayAt(QPointF point) const
{
    for (const Date day : gridDays())
        if (QRectF(dayRect(day)).contains(point))
            return day;
    return std::nullopt;
}

void MirvoCalendarView::updateHover(Date day, bool inside)
{
    if (inside)
        m_hoveredDate = day;
    else if (m_hoveredDate == day)
        m_hoveredDate.reset();
    update();
}

void MirvoCalendarView::mouseMoveEvent(QMouseEvent *event)
{
    const std::optional<Date> under = dayAt(event->position());
    // The old day is left before the new one is entered; moving into a gap does only the first
    // half.
    if (m_hoveredDate && m_hoveredDate != under)
        updateHover(*m_hoveredDate, false);
    if (under && m_hoveredDate != under)
        updateHover(*under, true);
    QWidget::mouseMoveEvent(event);
}

void MirvoCalendarView::leaveEvent(QEvent *event)
{
    if (m_hoveredDate)
        updateHover(*m_hoveredDate, false);
    QWidget::leaveEvent(event);
}

void MirvoCalendarView::mouseReleaseEvent(QMouseEvent *event)
{
    // The day under the release decides, not the one under the press; select then ignores past
    // days.
    if (event->button() == Qt::LeftButton)
        if (const auto day = dayAt(event->position()))
            select(*day);
    QWidget::mouseReleaseEvent(event);
}

void MirvoCalendarView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_style.bare) {
        // The quarter-point inset keeps the whole 0.5-wide outline inside the widget.
        const QPainterPath card =
            continuousRoundedRect(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), 9);
        painter.fillPath(card, ColorMixing::withOpacity(m_style.tint, 0.05));
        painter.strokePath(card, QPen(ColorMixing::withOpacity(m_style.tint, 0.18), 0.5));
    }
    const QColor primary = palette().color(QPalette::WindowText);
    const QRectF area = gridArea();
    QFont weekdayFont = font();
    Fonts::setPoints(weekdayFont, 11);
    weekdayFont.setWeight(QFont::Medium);
    painter.setFont(weekdayFont);
    painter.setPen(ColorMixing::withOpacity(primary, 0.55));
    // Worked back from the grid's top: 63 - 4 - 16 = 43, just below the header and its gap.
    const double weekdayTop = area.top() - monthGridGap - monthWeekdayHeight;
    const QList<QString> names = weekdaySymbols();
    // The weekday labels share the row without gaps; each centres over its share.
    const double share = area.width() / 7;
    for (qsizetype index = 0; index < names.size(); ++index)
        painter.drawText(QRectF(area.left() + double(index) * share, weekdayTop, share,
                                monthWeekdayHeight),
                         Qt::AlignCenter, names[index]);
    // Set after the weekday names are drawn, so only the days fade when the page turns.
    painter.setOpacity(m_gridOpacity);
    paintDays(painter);
}

void MirvoCalendarView::paintDays(QPainter &painter)
{
    const QColor primary = palette().color(QPalette::WindowText);
    const bool contrast = AccessibilitySettings::increaseContrast();
    const QColor muted =
        ColorMixing::withOpacity(ColorMixing::withOpacity(primary, 0.55), contrast ? 0.7 : 0.5);
    // Read once for the whole grid, so all cells are judged against the same chosen date and the
    // same moment.
    const Date selection = m_read();
    const Date now = m_now();
    for (const Date day : gridDays()) {
        const MonthCalendarRules::DayLook look =
            MonthCalendarRules::look(day, m_displayedMonth, selection, now, m_calendar);
        const bool hovered = m_hoveredDate == day;
        QColor number = primary;
        QColor fill = Qt::transparent;
        // The chosen day comes first, so it keeps its fill even when it is past or in a
        // neighbouring month. Of the rest, a past day gets no hover fill, since a click on it
        // would do nothing.
        if (look.selected) {
            number = m_style.paperContrast;
            fill = m_style.tint;
        } else if (look.inMonth && look.past) {
            number = muted;
        } else if (look.inMonth) {
            fill = hovered ? ColorMixing::withOpacity(primary, 0.085) : QColor(Qt::transparent);
        } else {
            number = muted;
            fill = hovered && !look.past ? ColorMixing::withOpacity(primary, 0.085)
                                         : QColor(Qt::transparent);
        }
        const QRectF cell = dayRect(day);
        const QPainterPath shape = continuousRoundedRect(cell.adjusted(0.5, 0.5, -0.5, -0.5),
                                                         monthCellRadius);
        painter.fillPath(shape, fill);
        // On the chosen day the ring would vanish into the fill of the same tint, so it is left
        // out.
        if (look.today && !look.selected)
            painter.strokePath(shape, QPen(m_style.tint, contrast ? 2 : 1));
        QFont dayFont = font();
        Fonts::setPoints(dayFont, 15);
        dayFont.setWeight(look.selected ? QFont::Medium
                          : look.today  ? QFont::DemiBold
                                        : QFont::Normal);
        painter.setFont(dayFont);
        painter.setPen(number);
        painter.drawText(cell, Qt::AlignCenter, QString::number(m_calendar.fields(day).day));
    }
}
