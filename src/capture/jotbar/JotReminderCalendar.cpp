#include "capture/jotbar/JotReminderCalendar.h"

#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/jot/JotSchemeColors.h"
#include "widgets/painting/ColorMixing.h"

#include <QtCore/QLocale>
#include <QtGui/QIcon>
#include <QtGui/QTextCharFormat>
#include <QtWidgets/QToolButton>

namespace {

constexpr int calendarArrowSide = 14;
// A month grid shows at most six weeks, so the days before the earliest that can show fall
// within this many.
constexpr int calendarShownDays = 42;

constexpr double calendarFadedOpacity = 0.3;

// Days of the neighbouring months are drawn in the disabled text colour.
QPalette calendarPalette(QPalette colors, const JotBarAccentPalette &palette, bool dark)
{
    const QColor primary = JotSchemeColors::primary(dark);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colors.setColor(role, primary);
    colors.setColor(QPalette::Disabled, QPalette::Text,
                    ColorMixing::withOpacity(primary, calendarFadedOpacity));
    colors.setColor(QPalette::Highlight, palette.accent.toQColor());
    colors.setColor(QPalette::HighlightedText, palette.accentText.toQColor());
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::AlternateBase, QPalette::Window,
                                     QPalette::Button})
        colors.setColor(role, Qt::transparent);
    return colors;
}

} // namespace

JotReminderCalendar::JotReminderCalendar(const JotBarAccentPalette &palette, bool dark,
                                         QWidget *parent)
    : QCalendarWidget(parent)
{
    setGridVisible(false);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    setFirstDayOfWeek(QLocale().firstDayOfWeek());
    setPalette(calendarPalette(this->palette(), palette, dark));

    const QColor primary = JotSchemeColors::primary(dark);
    m_fadedDayColor = ColorMixing::withOpacity(primary, calendarFadedOpacity);
    // No colour of their own for weekends: every day takes the palette's.
    for (int weekday = Qt::Monday; weekday <= Qt::Sunday; ++weekday)
        setWeekdayTextFormat(Qt::DayOfWeek(weekday), QTextCharFormat());
    QTextCharFormat header;
    header.setForeground(JotSchemeColors::secondary(dark));
    setHeaderTextFormat(header);

    // The header's own widgets are named by Qt for styling: the bar goes clear, its month and
    // year in the text colour, the arrows get our symbols.
    if (auto *bar = findChild<QWidget *>(QStringLiteral("qt_calendar_navigationbar"))) {
        bar->setAutoFillBackground(false);
        QPalette barColors = bar->palette();
        barColors.setColor(QPalette::HighlightedText, primary);
        barColors.setColor(QPalette::ButtonText, primary);
        bar->setPalette(barColors);
    }
    const QColor accent = palette.accent.toQColor();
    const struct
    {
        const char *name;
        const char *symbol;
    } arrows[] = {{"qt_calendar_prevmonth", "chevron.left"},
                  {"qt_calendar_nextmonth", "chevron.right"}};
    for (const auto &arrow : arrows) {
        if (auto *button = findChild<QToolButton *>(QLatin1String(arrow.name)))
            button->setIcon(SymbolRegistry::icon(QString::fromLatin1(arrow.symbol), accent,
                                                 calendarArrowSide));
    }
}

void JotReminderCalendar::setEarliestDate(const QDate &earliest)
{
    if (earliest == minimumDate())
        return;
    setMinimumDate(earliest);
    setDateTextFormat(QDate(), QTextCharFormat());
    QTextCharFormat faded;
    faded.setForeground(m_fadedDayColor);
    for (int back = 1; back <= calendarShownDays; ++back)
        setDateTextFormat(earliest.addDays(-back), faded);
}
