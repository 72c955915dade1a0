#pragma once

#include "model/values/Date.h"

#include <QtCore/QList>
#include <QtCore/QString>

class ReminderCalendar;
class QLocale;

// Finds dates written without a year: a day and a month name in either order ("June 5",
// "5. Juni", "le 5 juin") and a numeric day and month in the locale's order ("5/6"). Each gives
// the next such day at 12:00, the default the parser then replaces by the phrase's time.
class ReminderDateDetector
{
public:
    struct Found
    {
        qsizetype start = 0; // UTF-16 units
        qsizetype length = 0;
        Date date;
    };

    // In the order they stand in the text.
    static QList<Found> matches(const QString &text, Date reference,
                                const ReminderCalendar &calendar, const QLocale &locale);
};
