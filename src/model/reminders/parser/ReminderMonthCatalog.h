#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>

class Date;
class QLocale;
class ReminderCalendar;

// The month names of a locale, and always the English ones: each full, short and stand-alone
// form from the locale data, by its folded key, and all forms as one alternation, longest first.
// Catalogues are kept per locale (the cache is emptied whole when it passes 31 entries).
namespace ReminderTextParser {

struct MonthCatalog
{
    QHash<QString, int> monthByKey;
    QString alternation;
    // Whole patterns over the alternation, built with it so that each run finds its compile by
    // address.
    QString anyMonth;     // a month name between letter guards
    QString dayMonthYear; // "3. März 2027", "5 de mayo de 2027"
    QString monthDayYear; // "May 5th, 2027"
    QString dayMonth;     // "5. Juni", "le 5 juin"
    QString monthDay;     // "June 5"
};

MonthCatalog monthCatalog(const QLocale &locale);
void addMonthNames(const QLocale &locale, QStringList &forms, QHash<QString, int> &keys);
// The key of a written month name: folded for case and diacritics, punctuation trimmed.
QString monthKey(const QString &name, const QLocale &locale);
// Whether a date found in `detectedText` uses the day (and, without a month name, the month)
// that the text holds, read in the calendar the date was found in.
bool detectedDateIsConsistent(Date detected, const QString &detectedText, const QLocale &locale,
                              const ReminderCalendar &calendar);

} // namespace ReminderTextParser
