#pragma once

#include "model/values/Date.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <memory>

// The month calendar's words, from ICU in one locale and time zone: the month title ("January
// 2027", the locale's pattern for "MMMM yyyy"), a day as assistive tools speak it (the full
// date style) and the short stand-alone weekday names, Sunday first. Main thread only.
class MonthCalendarTexts
{
public:
    MonthCalendarTexts(QByteArray icuLocale, QByteArray timeZone);
    ~MonthCalendarTexts();

    QString monthTitle(Date date) const;
    QString spokenDay(Date date) const;
    const QList<QString> &weekdaySymbols() const { return m_weekdaySymbols; }

    const QByteArray &locale() const { return m_locale; }
    const QByteArray &timeZone() const { return m_timeZone; }

    // For the current locale and zone, made again only when either changed since.
    static const MonthCalendarTexts &current();

private:
    struct Formats;

    QByteArray m_locale;
    QByteArray m_timeZone;
    std::unique_ptr<Formats> m_formats;
    QList<QString> m_weekdaySymbols;
};
