#pragma once

#include "model/note/NoteReminderRecurrence.h"
#include "model/note/ReminderAnchor.h"
#include "model/reminders/ReminderSound.h"
#include "model/values/Date.h"
#include "model/values/RetainedJson.h"

#include <QtCore/QList>
#include <QtCore/QUuid>

class ReminderDateTexts;

// A reminder of a note. Its own rules (dates, recurrence, sounds) come with the reminders;
// until then the members below are modelled and the rest of its object is kept as read.
struct NoteReminder
{
    QUuid id;
    // The far future when the stored date is missing or unreadable.
    Date nextFireDate = Date::distantFuture();
    std::optional<NoteReminderRecurrence> recurrence; // absent: fires once
    bool isEnabled = true;
    ReminderSound sound = ReminderSound::drop;
    // The sound to go back to when a muted reminder is made audible again.
    ReminderSound lastAudibleSound = ReminderSound::drop;
    std::optional<ReminderAnchor> anchor;
    std::optional<QString> anchorTextPreview;
    // The phrase typed in the note from which an inline reminder was made.
    std::optional<QString> inlineSourceText;
    RetainedJson retained;

    bool operator==(const NoteReminder &other) const;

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
