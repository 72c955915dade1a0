#pragma once

#include "model/values/Date.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <memory>
#include <optional>

// The short date and short date-and-time formats of a locale and time zone (ICU), made once,
// and the calendar fields of a date there.
class FormulaDateFormats
{
public:
    FormulaDateFormats(const QByteArray &icuLocale, const QByteArray &timeZone);
    ~FormulaDateFormats();

    QString shortDate(Date date) const;
    QString shortDateTime(Date date) const;
    // The date the whole text names in either format (date and time first); strict.
    std::optional<Date> parseShort(const QString &text) const;

    struct Day
    {
        int year;
        int month; // 1 … 12
        int day;
    };
    Day dayOf(Date date) const;
    // Midnight of that day in the time zone; none for a day that does not exist.
    std::optional<Date> midnight(int year, int month, int day) const;

private:
    struct Closer
    {
        void operator()(void *handle) const;
    };
    struct CalendarCloser
    {
        void operator()(void *handle) const;
    };
    std::unique_ptr<void, Closer> m_shortDate;
    std::unique_ptr<void, Closer> m_shortDateTime;
    std::unique_ptr<void, CalendarCloser> m_calendar;
};

// The date a formula's text names: ISO 8601 ("2024-03-05" at midnight here, or
// "2024-03-05T23:30:00Z" with a zone), else the locale's short date and time, else none.
std::optional<Date> parseFormulaDate(QStringView text);
