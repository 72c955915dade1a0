#pragma once

#include "model/note/NoteReminderRecurrence.h"
#include "model/note/ReminderAnchor.h"
#include "model/reminders/ReminderSound.h"
#include "model/values/Date.h"
#include "model/values/RetainedJson.h"

#include <QtCore/QUuid>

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
};

MIRVO_DECLARE_JSON(NoteReminder)
