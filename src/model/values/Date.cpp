/*
 * Converts between the stored seconds since 2001, Unix seconds, QDateTime and ISO 8601 text. Every
 * conversion goes through Unix seconds, where the reference offset is added or taken off.
 * QDateTime holds milliseconds, so a stamp that passes through it loses finer fractions.
 */
#include "model/values/Date.h"

#include <QtCore/QDateTime>
#include <QtCore/QRegularExpression>
#include <cmath>

Date Date::now()
{
    return fromUnixSeconds(double(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
}

Date Date::fromUnixSeconds(double unixSeconds)
{
    return Date(unixSeconds - referenceUnixSeconds);
}

Date Date::fromQDateTime(const QDateTime &dateTime)
{
    return fromUnixSeconds(double(dateTime.toMSecsSinceEpoch()) / 1000.0);
}

double Date::unixSeconds() const
{
    return m_seconds + referenceUnixSeconds;
}

QDateTime Date::toQDateTime() const
{
    // Rounded, not cut off: a double may sit just below the whole millisecond it stands for.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(unixSeconds() * 1000.0)), Qt::UTC);
}

QString Date::toIso8601() const
{
    const QDateTime utc = toQDateTime();
    const bool wholeSeconds = utc.time().msec() == 0;
    return utc.toString(wholeSeconds ? QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")
                                     : QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

std::optional<Date> Date::fromIso8601(QStringView text)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.(\d{1,9}))?(Z|[+-]\d{2}:?\d{2})$)"));
    const auto match = pattern.match(text.toString());
    if (!match.hasMatch())
        return std::nullopt;
    const auto number = [&](int group) {
        return match.capturedView(group).toInt();
    };
    const QDate date(number(1), number(2), number(3));
    const QTime time(number(4), number(5), number(6));
    // The pattern checks only digit counts; this refuses dates such as 2023-02-30.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;

    int offsetSeconds = 0;
    const QStringView zone = match.capturedView(8);
    if (zone != u"Z") {
        const QString digits = zone.mid(1).toString().remove(u':');
        const int hours = digits.left(2).toInt();
        const int minutes = digits.mid(2).toInt();
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        // A plus sign means local time is ahead of UTC, so the offset is subtracted below: 10:00
        // at +02:00 is 08:00 UTC.
        offsetSeconds = (hours * 3600 + minutes * 60) * (zone.front() == u'-' ? -1 : 1);
    }
    const QDateTime utc(date, time, Qt::UTC);
    double seconds = double(utc.toSecsSinceEpoch()) - offsetSeconds;
    // The fraction is added as a double, which keeps digits beyond QDateTime's milliseconds: ".25"
    // adds 0.25.
    if (const QStringView fraction = match.capturedView(7); !fraction.isEmpty())
        seconds += fraction.toString().prepend(u"0.").toDouble();
    return fromUnixSeconds(seconds);
}
