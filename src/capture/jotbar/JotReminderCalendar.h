#pragma once

#include "model/appearance/JotBarAccentPalette.h"

#include <QtGui/QColor>
#include <QtWidgets/QCalendarWidget>

// The reminder picker's month grid in the bar's colours rather than the desktop's: days in the
// scheme's text colour (weekends too), the picked day on the accent, the month arrows in the
// accent over a clear header. Days before the earliest are faded as well as refused.
class JotReminderCalendar final : public QCalendarWidget
{
    Q_OBJECT

public:
    JotReminderCalendar(const JotBarAccentPalette &palette, bool dark, QWidget *parent = nullptr);

    void setEarliestDate(const QDate &earliest);

private:
    QColor m_fadedDayColor;
};
