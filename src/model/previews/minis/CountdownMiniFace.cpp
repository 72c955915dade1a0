#include "model/previews/minis/CountdownMiniFace.h"

#include "model/objects/cards/CountdownDisplay.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <cmath>

namespace {

CountdownMiniFace::Column column(const QString &number, const QString &unit)
{
    return {number, QLocale().toUpper(unit)};
}

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

CountdownMiniFace CountdownMiniFace::at(std::optional<Date> target, Date now)
{
    // An infinite target would otherwise count down from the longest countdown forever.
    if (!target || !std::isfinite(target->secondsSinceReference()))
        return {};
    const CountdownDisplay display = CountdownDisplay::forTarget(*target, now);
    if (!display.running)
        return {};
    const CountdownDisplay::TimeLeft &left = *display.running;
    return {{column(QString::number(left.days), QCoreApplication::translate("FanCard", "days")),
             column(twoDigits(left.hours), QCoreApplication::translate("FanCard", "hrs")),
             column(twoDigits(left.minutes), QCoreApplication::translate("FanCard", "mins"))}};
}

QString CountdownMiniFace::completedText()
{
    return QCoreApplication::translate("FanCard", "Completed");
}
