#pragma once

#include "model/note/ReminderAnchor.h"
#include "model/values/RetainedJson.h"

#include <QtCore/QUuid>

// A reminder of a note. Its own rules (dates, recurrence, sounds) come with the reminders;
// until then the members below are modelled and the rest of its object is kept as read.
struct NoteReminder
{
    QUuid id;
    bool isEnabled = true;
    std::optional<ReminderAnchor> anchor;
    std::optional<QString> anchorTextPreview;
    // The phrase typed in the note from which an inline reminder was made.
    std::optional<QString> inlineSourceText;
    RetainedJson retained;

    bool operator==(const NoteReminder &other) const;
};

MIRVO_DECLARE_JSON(NoteReminder)
