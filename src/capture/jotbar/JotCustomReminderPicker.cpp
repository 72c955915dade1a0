/*
 * Holds one date and shows it in a calendar, a time field and a text capsule that are kept in
 * step. A change in the calendar or the time field goes through pick(), which bounds the result,
 * stores it, has showDate() refresh all three and then tells the owner. A date from the owner
 * takes the shorter path through setDate(), which refreshes without reporting. The panel, the date
 * block's background and the hairline are painted here by the parent, from the places the layout
 * gave the child widgets.
 */
#include "capture/jotbar/JotCustomReminderPicker.h"

#include "capture/jotbar/JotReminderCalendar.h"
#include "capture/jotbar/JotReminderCancelButton.h"
#include "capture/jotbar/JotReminderDateCapsule.h"
#include "capture/jotbar/JotSetReminderButton.h"
#include "model/reminders/ReminderConfirmDateText.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"
#include "widgets/glyphs/SymbolMark.h"
#include "widgets/jot/JotReminderSurface.h"
#include "widgets/jot/JotSchemeColors.h"
#include "widgets/painting/ColorMixing.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QSignalBlocker>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTimeEdit>
#include <algorithm>
#include <cmath>

namespace {

constexpr double pickerPanelWidth = 303.45;
constexpr double pickerPanelRadius = 16.065;
constexpr double pickerPadding = 16.065;
constexpr double pickerSpacing = 12.495;
constexpr double pickerHeaderSpacing = 5.355;
constexpr double pickerTitleSpacing = 7.14;
constexpr double pickerBlockPadding = 10.71;
constexpr double pickerBlockSpacing = 8.925;
constexpr double pickerBlockRadius = 10.71;
constexpr double pickerLineWidth = 0.8925;
constexpr double pickerButtonSpacing = 10.71;

// Layouts take whole pixels, so the fractional measures are rounded to the nearest: 10.71 becomes
// 11 and 5.355 becomes 5. Line widths and corner radii are used unrounded when painting.
int pickerPoints(double points)
{
    return int(std::lround(points));
}

// The colour is set on a copy of the label's own palette, so its other roles stay as they were.
// The label belongs to `parent`.
QLabel *pickerLabel(const QString &text, double points, QFont::Weight weight, const QColor &color,
                    QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(Fonts::system(points, weight));
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText, color);
    label->setPalette(colors);
    return label;
}

// The time field in the panel's own colours rather than the desktop's: its text in the scheme's
// colour on the panel, its steppers on a quiet opaque grey, the edited part on the accent.
QPalette pickerTimePalette(QPalette colors, const JotBarAccentPalette &palette, bool dark)
{
    const QColor primary = JotSchemeColors::primary(dark);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colors.setColor(role, primary);
    colors.setColor(QPalette::Highlight, palette.accent.toQColor());
    colors.setColor(QPalette::HighlightedText, palette.accentText.toQColor());
    colors.setColor(QPalette::Base, Qt::transparent);
    colors.setColor(QPalette::Button, dark ? QColor::fromRgbF(0.24f, 0.24f, 0.25f)
                                           : QColor::fromRgbF(0.96f, 0.96f, 0.96f));
    return colors;
}

// The calendar and the time field hold a plain day and a plain time with no zone, so the date is
// split into local parts before it reaches them; pick() joins the parts again as local time.
QDateTime pickerLocal(Date date)
{
    return date.toQDateTime().toLocalTime();
}

} // namespace

JotCustomReminderPicker::JotCustomReminderPicker(const JotBarAccentPalette &palette, bool dark,
                                                 Scheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_palette(palette), m_dark(dark), m_scheduler(scheduler),
      m_date(scheduler.clock().now())
{
    // Leaves the margin around the rounded panel see-through, so that only the shadow is painted
    // there.
    setAttribute(Qt::WA_TranslucentBackground);
    const int margin = jotSurfaceShadowMargin(pickerPanelRadius);
    // The margin is added on both sides, so the panel itself stays 303 pixels wide whatever room
    // the shadow takes.
    setFixedWidth(2 * margin + pickerPoints(pickerPanelWidth));
    auto *panel = new QVBoxLayout(this);
    const int padding = margin + pickerPoints(pickerPadding);
    panel->setContentsMargins(padding, padding, padding, padding);
    panel->setSpacing(pickerPoints(pickerSpacing));
    panel->addWidget(makeHeader());
    panel->addWidget(makeDateBlock());
    panel->addWidget(makeButtonRow(scheduler));
    // Must come after the header and the date block are made: it writes to the capsule, the
    // calendar and the time field, which are null until then.
    showDate();
}

// The child widgets are owned through Qt's parent tree, so nothing is deleted by hand.
JotCustomReminderPicker::~JotCustomReminderPicker() = default;

QWidget *JotCustomReminderPicker::makeHeader()
{
    auto *header = new QWidget(this);
    auto *stack = new QVBoxLayout(header);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(pickerPoints(pickerHeaderSpacing));
    auto *title = new QHBoxLayout;
    title->setSpacing(pickerPoints(pickerTitleSpacing));
    title->addWidget(new SymbolMark(QStringLiteral("alarm.fill"), 12.495,
                                    m_palette.accent.toQColor(), header));
    title->addWidget(pickerLabel(tr("Set a reminder"), 13.3875, QFont::DemiBold,
                                 JotSchemeColors::primary(m_dark), header));
    title->addStretch(1);
    stack->addLayout(title);
    m_capsule = new JotReminderDateCapsule(m_palette, 11.6025, 2.6775, header);
    stack->addWidget(m_capsule, 0, Qt::AlignLeft);
    return header;
}

QWidget *JotCustomReminderPicker::makeDateBlock()
{
    // A direct child of the picker, so that its geometry() is already in the picker's coordinates
    // when paintEvent() draws the block behind it.
    m_dateBlock = new QWidget(this);
    auto *stack = new QVBoxLayout(m_dateBlock);
    const int padding = pickerPoints(pickerBlockPadding);
    stack->setContentsMargins(padding, padding, padding, padding);
    stack->setSpacing(pickerPoints(pickerBlockSpacing));

    m_calendar = new JotReminderCalendar(m_palette, m_dark, m_dateBlock);
    m_calendar->setAccessibleName(tr("Reminder date"));
    // Only the day comes from the calendar; the time is taken from the stored date, so a new day
    // keeps the time already chosen.
    connect(m_calendar, &QCalendarWidget::selectionChanged, this,
            [this] { pick(m_calendar->selectedDate(), pickerLocal(m_date).time()); });
    stack->addWidget(m_calendar);

    // An empty widget that only reserves a place in the layout; paintEvent() draws the line where
    // it lies.
    m_hairline = new QWidget(m_dateBlock);
    m_hairline->setFixedHeight(1);
    stack->addWidget(m_hairline);

    auto *timeRow = new QHBoxLayout;
    timeRow->setSpacing(pickerPoints(pickerBlockSpacing));
    const QColor secondary = JotSchemeColors::secondary(m_dark);
    timeRow->addWidget(new SymbolMark(QStringLiteral("clock"), 10.71, secondary, m_dateBlock));
    timeRow->addWidget(pickerLabel(tr("Time"), 11.6025, QFont::Medium, secondary, m_dateBlock));
    timeRow->addStretch(1);
    m_time = new QTimeEdit(m_dateBlock);
    m_time->setAccessibleName(tr("Reminder time"));
    // The locale's short format decides between a 12-hour and a 24-hour field.
    m_time->setDisplayFormat(QLocale().timeFormat(QLocale::ShortFormat));
    m_time->setPalette(pickerTimePalette(m_time->palette(), m_palette, m_dark));
    m_time->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The counterpart of the calendar's connection: the day comes from the stored date and only
    // the time from the field.
    connect(m_time, &QTimeEdit::timeChanged, this,
            [this](const QTime &time) { pick(pickerLocal(m_date).date(), time); });
    timeRow->addWidget(m_time);
    stack->addLayout(timeRow);
    return m_dateBlock;
}

QWidget *JotCustomReminderPicker::makeButtonRow(Scheduler &scheduler)
{
    auto *row = new QWidget(this);
    auto *buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(pickerPoints(pickerButtonSpacing));
    // The leading stretch pushes both buttons to the right edge.
    buttons->addStretch(1);
    m_cancel = new JotReminderCancelButton(m_palette.accent.toQColor(),
                                           JotSchemeColors::secondary(m_dark), scheduler, row);
    // The callbacks are optional, and calling an empty std::function throws, so each is tested
    // first. They are looked up at the click, so the owner may set them after construction.
    connect(m_cancel, &QAbstractButton::clicked, this, [this] {
        if (onCancel)
            onCancel();
    });
    buttons->addWidget(m_cancel);
    m_set = new JotSetReminderButton(m_palette, row);
    // Hands over the date as it stands at the click, not as it was when the button was made.
    connect(m_set, &QAbstractButton::clicked, this, [this] {
        if (onSet)
            onSet(m_date);
    });
    buttons->addWidget(m_set);
    return row;
}

void JotCustomReminderPicker::setDate(Date date)
{
    // Stored without the bound that pick() applies, so a date that has passed is kept unchanged.
    m_date = date;
    showDate();
}

// Shows the date with the lower bound taken afresh; a date that has already passed lowers the
// bound to itself, so it is shown as it is rather than moved.
void JotCustomReminderPicker::showDate()
{
    const QDateTime shown = pickerLocal(m_date);
    // The earlier of now and the date. At 9:00 with a date of 8:00 today the bound is 8:00; with a
    // date of tomorrow it is 9:00 today.
    const QDateTime earliest = pickerLocal(std::min(m_scheduler.clock().now(), m_date));
    {
        // Without the blocker, setting the range or the day would emit selectionChanged and run
        // pick() again, which would treat the owner's date as the user's and report it.
        const QSignalBlocker quietCalendar(m_calendar);
        // The bound goes first: a day before the old bound would otherwise not be accepted as the
        // selection.
        m_calendar->setEarliestDate(earliest.date());
        m_calendar->setSelectedDate(shown.date());
    }
    {
        const QSignalBlocker quietTime(m_time);
        // The time is bounded only on the earliest day; on later days it starts at midnight. The
        // minimum is set before the time, since a minimum left from another day would push an
        // earlier time up to itself.
        m_time->setMinimumTime(shown.date() == earliest.date() ? earliest.time() : QTime(0, 0));
        m_time->setTime(shown.time());
    }
    m_capsule->setText(
        reminderConfirmDateText(m_date, m_scheduler.clock().now(), ReminderDateTexts::current()));
}

// The picked day and time, never earlier than now: a day picked back to today keeps its time
// only while that is still ahead.
void JotCustomReminderPicker::pick(const QDate &day, const QTime &time)
{
    const QDateTime picked(day, time);
    // A missing or invalid day or time leaves the stored date as it was.
    if (!picked.isValid())
        return;
    // The fields' bounds date from the last showDate(), and the present has moved on since, so the
    // pick is bounded again here. With tomorrow 9:00 stored, picking today at 15:20 would give
    // 9:00 today, which has passed, so the date becomes 15:20.
    const Date date = std::max(Date::fromQDateTime(picked), m_scheduler.clock().now());
    // An unchanged date ends here, with neither a refresh nor a report.
    if (!assignIfChanged(m_date, date))
        return;
    // Refreshes before reporting, so the owner's callback finds all three controls in agreement.
    // It also moves the field to the bounded time when the pick was raised to now.
    showDate();
    if (onDateChanged)
        onDateChanged(m_date);
}

QRect JotCustomReminderPicker::panelRect() const
{
    return jotSurfaceInsideShadow(rect(), pickerPanelRadius);
}

// Covers the panel alone; the shadow's margin is left out.
QPainterPath JotCustomReminderPicker::paintedOutline() const
{
    return continuousRoundedRect(QRectF(panelRect()), pickerPanelRadius);
}

void JotCustomReminderPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintJotSurfaceShadow(painter, panelRect(), pickerPanelRadius, m_dark);
    const QPainterPath shape = paintedOutline();
    jotReminderSurfaceBackground(painter, shape, m_dark, m_palette);

    // Everything from here on is kept within the panel's rounded corners.
    painter.setClipPath(shape);
    const QPainterPath block =
        continuousRoundedRect(QRectF(m_dateBlock->geometry()), pickerBlockRadius);
    painter.fillPath(block, ColorMixing::withOpacity(JotSchemeColors::primary(m_dark), 0.04));
    // The pen is centred on the outline and the clip hides its outer half, so it is twice as wide
    // as the line wanted: 1.785 drawn leaves 0.8925 inside. The restore brings back the panel's
    // clip for the hairline.
    painter.save();
    painter.setClipPath(block, Qt::IntersectClip);
    painter.strokePath(block, QPen(m_palette.border.toQColor(), pickerLineWidth * 2));
    painter.restore();
    // The hairline's widget sits inside the date block, so its position has to be mapped to the
    // picker, unlike the block's own.
    const QRect hairline(m_hairline->mapTo(this, QPoint(0, 0)), m_hairline->size());
    painter.fillRect(QRectF(hairline.x(), hairline.y(), hairline.width(), pickerLineWidth),
                     ColorMixing::withOpacity(m_palette.accent.toQColor(), m_dark ? 0.14 : 0.1));
}
