#pragma once

#include "model/values/Date.h"

#include <QtCore/QByteArray>
#include <QtCore/QDate>
#include <QtCore/QString>
#include <memory>

// The dates and lengths of time the cards show (the countdown and focus-timer cards, the Full
// Picture card's footer), from ICU in the user's locale and time zone. Main thread only.
class CardTimeTexts
{
public:
    // ICU's locale name ("en_US") and an Olson zone ("Europe/Berlin").
    CardTimeTexts(QByteArray icuLocale, QByteArray timeZone);
    ~CardTimeTexts();

    // "Jun 3, 9:00 AM" (the locale's pattern for "MMMdjmm"), or "Jun 3" ("MMMd") date only.
    QString targetDate(Date date, bool dateOnly) const;
    // The Full Picture card's date: a time of day ("jmm"), a month and day ("MMM d") or a full
    // date ("MMM d, yyyy"), each in the locale's own pattern.
    enum class CardDateFormat { time, monthDay, fullDate };
    QString cardDate(Date date, CardDateFormat format) const;
    // The calendar day `date` falls on in the zone.
    QDate localDay(Date date) const;
    // The time left in words, wide, at most its three largest units: "1 day, 1 hour, 1 minute".
    // Under a second reads as "0 seconds".
    QString timeLeft(double seconds) const;
    // A length in whole minutes, short: "25 min". Seconds are rounded half away from zero.
    QString minutes(double seconds) const;

    const QByteArray &locale() const { return m_locale; }
    const QByteArray &timeZone() const { return m_timeZone; }

    // For the current locale and zone, made again only when either changed since.
    static const CardTimeTexts &current();

private:
    struct Formats;

    QByteArray m_locale;
    QByteArray m_timeZone;
    std::unique_ptr<Formats> m_formats;
};
