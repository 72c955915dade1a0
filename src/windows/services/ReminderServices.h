#pragma once

#include <QtCore/QUuid>

struct NoteReminder;

// What the reminder scheduler asks of the note windows when a reminder goes off. The window
// manager implements it.
class ReminderServices
{
public:
    virtual ~ReminderServices() = default;

    // Brings the note of a reminder that went off (or whose notification was opened) forward.
    virtual void surfaceReminder(const QUuid &noteID, const NoteReminder &reminder) = 0;
    // Rewrites an inline reminder's marker after the reminder went off: its next time, or,
    // once gone, what the typed request asked for. Any other text reminder that is gone takes
    // its mark off its words.
    virtual void refreshInlineReminderMarker(const QUuid &noteID, const NoteReminder &reminder,
                                             bool fired) = 0;
};
