#pragma once

#include "model/note/NoteReminderRecurrence.h"
#include "model/note/ReminderAnchor.h"
#include "model/note/ReminderTimeOfDay.h"
#include "model/reminders/ReminderSound.h"
#include "model/values/Date.h"

#include <QtCore/QList>
#include <QtCore/QUuid>

class ReminderDateTexts;

// A reminder of a note. Reading never fails on a member: each missing or unreadable one takes
// its default, and a repeating reminder stored without a date gets its first one after now.
// Members other than these are dropped; absent optionals are not written.
struct NoteReminder
{
    QUuid id;
    // The far future (and paused) when the stored date is missing and cannot be worked out.
    Date nextFireDate = Date::distantFuture();
    std::optional<NoteReminderRecurrence> recurrence; // absent: fires once
    bool isEnabled = true;
    ReminderSound sound = ReminderSound::drop;
    // The sound to go back to when a muted reminder is made audible again.
    ReminderSound lastAudibleSound = ReminderSound::drop;
    // When a daily or weekday reminder fires; taken from the fire date whenever a recurrence is
    // set, absent for one that fires once.
    std::optional<ReminderTimeOfDay> recurrenceTimeOfDay;
    std::optional<ReminderAnchor> anchor;
    std::optional<QString> anchorTextPreview;
    // The phrase typed in the note from which an inline reminder was made.
    std::optional<QString> inlineSourceText;
    std::optional<Date> lastFiredAt;

    bool operator==(const NoteReminder &) const = default;

    // --- List caption (NoteReminder+ListCaption.cpp) ---

    // What a list of notes shows of a note's reminders: the earliest enabled one's day and
    // time, its repetition and how many more are enabled, "Tomorrow at 9:00 AM · Repeats daily ·
    // +2 more"; "Reminders silenced" when none is enabled; absent without reminders. The day is
    // seen from `now` in the texts' zone; the other overload uses the current locale and zone.
    static std::optional<QString> listCaption(const QList<NoteReminder> &reminders, Date now);
    static std::optional<QString> listCaption(const QList<NoteReminder> &reminders, Date now,
                                              const ReminderDateTexts &texts);
};

MIRVO_DECLARE_JSON(NoteReminder)

size_t qHash(const NoteReminder &reminder, size_t seed = 0);
