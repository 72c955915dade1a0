#pragma once

#include "model/values/Date.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

struct NoteRecord;
struct NoteReminder;
struct NoteReminderRecurrence;

// What a jot capture surface (the jot bar, a quick jot) asks of the window manager.
class JotSubmissionManaging
{
public:
    virtual ~JotSubmissionManaging() = default;
    // Puts the jot into the chosen note, else the note viewed last among the open ones, else
    // (or with forceNew) a new note, then attaches the reminder when it has a date. The note
    // that took the jot; none when the note limit stopped a new note: the caller keeps the
    // text.
    virtual std::optional<QUuid> jotToNote(const QString &text, const std::optional<QUuid> &noteID,
                                           bool forceNew, const std::optional<Date> &reminderDate,
                                           const std::optional<NoteReminderRecurrence> &recurrence,
                                           bool inlineEmbed) = 0;
    // Most recently viewed first, views not yet saved included; ties keep their order.
    virtual void sortNotesByLastViewed(QList<NoteRecord> &notes) = 0;
    // Whether the note already holds another reminder with the same anchor and recurrence
    // firing in the same minute.
    virtual bool isDuplicateReminder(const QUuid &noteID, const NoteReminder &candidate) = 0;
    // The open note viewed last; none when no note is open.
    virtual std::optional<QUuid> mostRecentlyViewedOpenNoteID() = 0;
    // A locked note opened with the owner's proof for now.
    virtual bool isNoteUnlocked(const QUuid &noteID) const = 0;
    virtual bool hasVisibleWindow(const QUuid &noteID) const = 0;
};
