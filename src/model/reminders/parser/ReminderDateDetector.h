#pragma once

#include "model/values/Date.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

class ReminderCalendar;
class QLocale;

// Finds dates written without a year: a day and a month name in either order ("June 5",
// "5. Juni", "le 5 juin", a range "3-5 May" by its first day) and a day and a month in digits
// in the locale's order ("5/6", "24.12.", "op 24-12"). Each gives the next such day at 12:00,
// the default the parser then replaces by the phrase's time. A number right after a clock cue is
// an hour, not a day ("at 10 May 5"); a dotted or dashed pair that may be a time or a range of
// hours ("14.30", "9-11") is a date only after a date cue ("am 14.03").
class ReminderDateDetector
{
public:
    struct Found
    {
        qsizetype start = 0; // UTF-16 units
        qsizetype length = 0;
        std::optional<Date> date; // none for a day no year has (31 April)
    };

    // In the order they stand in the text.
    static QList<Found> matches(const QString &text, Date reference,
                                const ReminderCalendar &calendar, const QLocale &locale);
};
