#include "model/reminders/ReminderDetector.h"

#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/parser/ReminderTextParser.h"

#include <QtCore/QLocale>

std::optional<ParsedReminder> TextParserReminderDetection::detect(const QString &text,
                                                                  Date now) const
{
    return ReminderTextParser::parse(text, now, ReminderCalendar::current(), QLocale());
}
