/*
 * Turns a jot and its optional reminder into a single `jotToNote` call and reports the outcome.
 * The reminder is settled first: its date is dropped when it has passed or repeats one in the
 * expected note, and the text goes on without it.
 */
#include "windows/services/JotSubmissionService.h"

#include "model/note/NoteReminder.h"
#include "model/reminders/ReminderMinute.h"
#include "windows/services/JotSubmissionManaging.h"

#include <QtCore/QDateTime>

JotSubmissionService::Result
JotSubmissionService::submit(const QString &text, const Destination &destination,
                             const std::optional<PendingReminder> &reminder, Date now)
{
    if (text.trimmed().isEmpty())
        return {};

    std::optional<Date> fireDate;
    std::optional<NoteReminderRecurrence> recurrence;
    bool inlineEmbed = false;
    if (reminder) {
        const std::optional<Date> minute = reminderMinuteAtOrAfter(reminder->fireDate);
        // A minute that has come by now is dropped; the jot still goes.
        if (minute && *minute > now)
            fireDate = minute;
        recurrence = reminder->recurrence;
        inlineEmbed = reminder->inlineEmbed;
    }

    // Stays empty for a new note, which skips the duplicate check.
    std::optional<QUuid> expected;
    if (destination.kind == Destination::Kind::existing)
        expected = destination.noteID;
    else if (destination.kind == Destination::Kind::implicit)
        expected = m_windows.mostRecentlyViewedOpenNoteID();

    bool duplicate = false;
    if (fireDate && expected && isDuplicate(*expected, *fireDate, recurrence)) {
        duplicate = true;
        // Without a date `jotToNote` attaches no reminder, even though the recurrence is still
        // passed.
        fireDate.reset();
    }

    const bool isExisting = destination.kind == Destination::Kind::existing;
    const std::optional<QUuid> placed =
        m_windows.jotToNote(text, isExisting ? std::optional(destination.noteID) : std::nullopt,
                            destination.kind == Destination::Kind::newNote, fireDate, recurrence,
                            inlineEmbed);
    Result result;
    result.noteID = placed;
    // Both flags need a placed note, so a jot stopped by the note limit reports neither.
    result.reminderAttached = placed && fireDate;
    result.reminderDuplicate = placed && duplicate;
    return result;
}

bool JotSubmissionService::isDuplicate(const QUuid &noteID, Date fireDate,
                                       const std::optional<NoteReminderRecurrence> &recurrence)
{
    NoteReminder candidate;
    candidate.id = QUuid::createUuid();
    candidate.nextFireDate = fireDate;
    candidate.recurrence = recurrence;
    // A repeating candidate also carries its local time of day: firing at 14:30 local time gives
    // hour 14, minute 30.
    if (recurrence) {
        const QTime time = fireDate.toQDateTime().toLocalTime().time();
        candidate.recurrenceTimeOfDay = ReminderTimeOfDay{time.hour(), time.minute()};
    }
    return m_windows.isDuplicateReminder(noteID, candidate);
}
