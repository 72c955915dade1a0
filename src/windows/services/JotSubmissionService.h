#pragma once

#include "model/note/NoteReminderRecurrence.h"
#include "model/values/Date.h"

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class JotSubmissionManaging;

// Places one jot through the window manager: settles its reminder on a whole minute, drops a
// reminder whose minute has come or that the expected note already holds, and says what
// happened. Keeps nothing between jots.
class JotSubmissionService
{
public:
    struct Destination
    {
        enum class Kind { existing, implicit, newNote };
        Kind kind = Kind::implicit;
        QUuid noteID; // only for existing

        static Destination existing(const QUuid &id) { return {Kind::existing, id}; }
        static Destination implicit() { return {}; }
        static Destination newNote() { return {Kind::newNote, {}}; }
        bool operator==(const Destination &other) const
        {
            return kind == other.kind && (kind != Kind::existing || noteID == other.noteID);
        }
    };

    struct PendingReminder
    {
        Date fireDate; // as chosen, seconds and all
        std::optional<NoteReminderRecurrence> recurrence;
        // Confirmed from a phrase in the jot itself: the reminder is anchored at that phrase.
        bool inlineEmbed = false;
        bool operator==(const PendingReminder &) const = default;
    };

    struct Result
    {
        std::optional<QUuid> noteID; // none: nothing was placed
        bool reminderAttached = false;
        bool reminderDuplicate = false;
    };

    explicit JotSubmissionService(JotSubmissionManaging &windowManager) : m_windows(windowManager) {}

    // A blank text places nothing; any other goes on untrimmed.
    Result submit(const QString &text, const Destination &destination,
                  const std::optional<PendingReminder> &reminder, Date now);

private:
    bool isDuplicate(const QUuid &noteID, Date fireDate,
                     const std::optional<NoteReminderRecurrence> &recurrence);

    JotSubmissionManaging &m_windows;
};
