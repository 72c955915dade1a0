#pragma once

#include "model/note/NoteReminder.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

// A reminder still to fire, with what its notification shows of its note.
struct PendingReminderEntry
{
    NoteReminder reminder;
    QUuid noteID;
    bool isLocked = false;
    QString noteTitle;

    bool operator==(const PendingReminderEntry &) const = default;
};
