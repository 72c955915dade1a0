/*
 * Converts between times and fractional seconds from a fixed UTC start, with millisecond
 * precision; earlier times are negative.
 */
#include "app/crash/ReferenceDate.h"

#include <QtCore/QTimeZone>

namespace {

const QDateTime &epoch()
{
    static const QDateTime start(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return start;
}

} // namespace

double ReferenceDate::seconds(const QDateTime &time)
{
    return epoch().msecsTo(time) / 1000.0;
}

QDateTime ReferenceDate::dateTime(double seconds)
{
    return epoch().addMSecs(qint64(seconds * 1000.0));
}

QString ReferenceDate::isoText(const QDateTime &time)
{
    // The Z is literal text, so the time must be converted to UTC first.
    return time.toUTC().toString(u"yyyy-MM-dd'T'HH:mm:ss'Z'");
}
