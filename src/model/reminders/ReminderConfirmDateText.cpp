#include "model/reminders/ReminderConfirmDateText.h"

#include "model/reminders/ReminderDateTexts.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>

namespace {

constexpr int confirmEveningHour = 18;

int confirmHourOf(Date date, const ReminderDateTexts &texts)
{
    QTimeZone zone(texts.timeZone());
    if (!zone.isValid())
        zone = QTimeZone::systemTimeZone();
    return date.toQDateTime().toTimeZone(zone).time().hour();
}

} // namespace

QString reminderConfirmDayText(Date date, Date now, const ReminderDateTexts &texts)
{
    switch (texts.daysFrom(now, date)) {
    case 0:
        return confirmHourOf(date, texts) < confirmEveningHour
                   ? texts.relativeDayText(0)
                   : QCoreApplication::translate("ReminderConfirmDateText", "Tonight");
    case 1:
        return texts.relativeDayText(1);
    default:
        return texts.weekday(date);
    }
}

QString reminderConfirmDateText(Date date, Date now, const ReminderDateTexts &texts)
{
    return reminderConfirmDayText(date, now, texts) + QStringLiteral(" · ") + texts.time(date);
}
