/*
 * Checks the tooltip of a reminder badge, which names the next firing among several reminders. The
 * reminders are built around a fixed morning and written in US English.
 */
#include "model/note/NoteReminder.h"
#include "model/reminders/ReminderBadgeTooltip.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

NoteReminder reminderFiring(bool enabled, Date fires)
{
    NoteReminder reminder{QUuid::createUuid()};
    reminder.isEnabled = enabled;
    reminder.nextFireDate = fires;
    return reminder;
}

} // namespace

TEST(ReminderBadgeTooltip, NamesTheEarliestEnabledFiring)
{
    // The default locale belongs to the whole process, so it is saved here and put back at the
    // end; otherwise later tests would run in US English.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QDateTime morning(QDate(2026, 3, 10), QTime(9, 0));
    const Date now = Date::fromQDateTime(morning);
    const Date later = Date::fromQDateTime(morning.addSecs(3600 * 6));
    const Date tomorrow = Date::fromQDateTime(morning.addDays(1));
    const QString threePM = QLocale().toString(QTime(15, 0), QLocale::ShortFormat);
    // The disabled reminder is the earliest and the one for tomorrow comes first in the list, yet
    // 15:00 today is named.
    EXPECT_EQ(reminderBadgeTooltip({reminderFiring(true, tomorrow), reminderFiring(true, later),
                                    reminderFiring(false, now)},
                                   now),
              u"Next: Today "_s + threePM + u". Right-click to silence"_s);
    EXPECT_TRUE(reminderBadgeTooltip({reminderFiring(true, tomorrow)}, now)
                    .startsWith(u"Next: Tomorrow 9:00"_s));
    QLocale::setDefault(previous);
}
