#pragma once

#include "model/reminders/ReminderCalendar.h"
#include "model/values/Date.h"

#include <QtCore/QList>
#include <QtCore/QVariantMap>
#include <QtCore/QString>
#include <optional>
#include <variant>

struct NoteReminder;

// Which desktop notifications stand for the pending reminders: each reminder with a future
// date gets its next firing while the budget lasts, earliest first; a repetition the calendar
// can say exactly ("minute 5 and 20 and 35 and 50") becomes repeating requests when they fit,
// and what is left of the budget goes to further single firings, earliest first.
namespace ReminderNotificationPlan {

constexpr int budget = 60;

// A wall-clock pattern a repeating request matches; unset members match any value.
struct CalendarMatch
{
    std::optional<int> hour;
    std::optional<int> minute;
    std::optional<int> second;
    std::optional<int> weekday;

    bool operator==(const CalendarMatch &) const = default;
};

// One planned request: a single firing, or a firing every time the calendar matches.
using Trigger = std::variant<Date, CalendarMatch>;

// The next date strictly after `after` that matches.
std::optional<Date> nextMatch(const CalendarMatch &match, Date after,
                              const ReminderCalendar &calendar);

// One list of triggers per reminder, in the reminders' order.
QList<QList<Trigger>> planOccurrences(const QList<NoteReminder> &reminders, Date now,
                                      int budget, const ReminderCalendar &calendar);
// The calendar patterns that repeat the reminder exactly from its next firing; none when its
// repetition has no such form.
std::optional<QList<CalendarMatch>> repeatingMatches(const NoteReminder &reminder, Date after,
                                                     const ReminderCalendar &calendar);

// "R-k" for a single firing, "R-repeat-k" for a repeating one; R the upper-case identifier.
QString requestIdentifier(const QUuid &reminderID, const Trigger &trigger, qsizetype position);
// The reminder identifier text a request identifier belongs to: the whole identifier when it
// is one, else its first 36 characters when they are one; none otherwise.
std::optional<QString> reminderIDText(const QString &requestIdentifier);
// Every identifier a reminder's requests may have: R, R-0…R-63, R-repeat-0…R-repeat-63.
QStringList allRequestIdentifiers(const QUuid &reminderID);

struct Content
{
    QString title;
    QString body;
};
// What a reminder's notification says; a locked note shows nothing of itself.
Content content(const NoteReminder &reminder, bool isLocked, const QString &noteTitle);
// The text on one line, cut to `limit` characters and "..."; none when it is blank.
std::optional<QString> snippet(const QString &text, qsizetype limit);

// Whether a notification coming due while the program runs shows on the desktop: a conflict
// notice unless the library is the key window (it shows the copies already), any other only
// while another program is active (Mirvo surfaces the note and plays its sound itself).
bool showsWhileRunning(const QVariantMap &userInfo, bool applicationActive, bool libraryIsKeyWindow);

} // namespace ReminderNotificationPlan
