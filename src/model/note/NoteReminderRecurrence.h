#pragma once

#include "model/values/Json.h"

#include <QtCore/QList>

class QLocale;

// How a reminder repeats: every n minutes, hours or days, or on a set of weekdays (1 is
// Sunday, 7 Saturday). Payloads are kept as stored; the reminder rules judge them.
struct NoteReminderRecurrence
{
    enum class Kind { minutes, hours, days, weekdays };
    Kind kind = Kind::days;
    qint64 interval = 1;   // minutes, hours and days
    QList<qint64> weekdays; // ascending, each once

    static NoteReminderRecurrence every(Kind kind, qint64 interval);
    // Order and repeats of the given days do not matter.
    static NoteReminderRecurrence onWeekdays(QList<qint64> days);

    // The repetition in a few words: "every minute", "hourly", "daily", "every 3 days", or the
    // days' short names in the locale ("Mon, Wed"; all seven read "daily"). Days outside 1...7
    // are left out.
    QString displayText() const;
    QString displayText(const QLocale &locale) const;
    // "Repeats " and the display text: "Repeats every 3 days", "Repeats Mon, Wed".
    QString repeatsText() const;
    QString repeatsText(const QLocale &locale) const;

    bool operator==(const NoteReminderRecurrence &) const = default;
};

// One key, the case name, holding {"_0": n} or {"_0": [days]}.
MIRVO_DECLARE_JSON(NoteReminderRecurrence)

size_t qHash(const NoteReminderRecurrence &recurrence, size_t seed = 0);
