/*
 * Picks the earliest date among a note's enabled reminders and words it for a tooltip. The given
 * moment serves only to choose between today, tomorrow and a written date; it does not filter out
 * dates already past.
 */
#include "model/reminders/ReminderBadgeTooltip.h"

#include "model/note/NoteReminder.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <algorithm>

namespace {

QString text(const char *english)
{
    return QCoreApplication::translate("TitleStatusBadge", english);
}

// A reminder whose stored date could not be read fires in the far future: nothing to show.
std::optional<Date> nextFireDate(const NoteReminder &reminder)
{
    if (reminder.nextFireDate == Date::distantFuture())
        return std::nullopt;
    return reminder.nextFireDate;
}

} // namespace

QString reminderBadgeTooltip(const QList<NoteReminder> &reminders, Date now)
{
    std::optional<Date> next;
    for (const NoteReminder &reminder : reminders) {
        if (!reminder.isEnabled)
            continue;
        // Keeps the smallest date, so the order of the list does not matter.
        if (const auto fires = nextFireDate(reminder); fires && (!next || *fires < *next))
            next = fires;
    }
    const bool anyEnabled = std::any_of(reminders.cbegin(), reminders.cend(),
                                        [](const NoteReminder &r) { return r.isEnabled; });
    if (!anyEnabled)
        return text("Reminders silenced. Right-click to re-enable");
    // Something is enabled, but no enabled reminder has a date that can be shown.
    if (!next)
        return text("Right-click to silence");
    // Both moments become local before their dates are compared: at 23:30, a reminder due at 00:15
    // reads as tomorrow though it is 45 minutes away.
    const QDateTime fires = next->toQDateTime().toLocalTime();
    const QDate today = now.toQDateTime().toLocalTime().date();
    const QLocale locale;
    QString day;
    if (fires.date() == today)
        day = text("Today");
    else if (fires.date() == today.addDays(1))
        day = text("Tomorrow");
    else
        day = locale.toString(fires.date(), QStringLiteral("ddd, MMM d"));
    // Both values go into one arg() call, so a percent sign in the first is not taken for a place
    // marker.
    return text("Next: %1 %2. Right-click to silence")
        .arg(day, locale.toString(fires.time(), QLocale::ShortFormat));
}
