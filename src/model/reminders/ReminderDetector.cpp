/*
 * Runs the reminder suggestion rules on a text, supplying the calling thread's current calendar
 * and Qt's default locale.
 */
#include "model/reminders/ReminderDetector.h"

#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/suggest/ReminderSuggest.h"

#include <QtCore/QLocale>

std::optional<ParsedReminder> TextParserReminderDetection::detect(const QString &text,
                                                                  Date now) const
{
    return ReminderSuggest::detectReminder(text, now, ReminderCalendar::current(), QLocale());
}
