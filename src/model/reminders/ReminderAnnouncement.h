#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

struct NoteRecord;
struct NoteReminder;

// What a screen reader says when a note surfaces for a reminder or a finished timer: the note's
// title and what the reminder points at, in single-spaced words. A locked note, even one opened
// in this run, says only that a reminder wants it opened.
namespace ReminderAnnouncement {

QString text(const std::optional<NoteRecord> &note, const QList<NoteRecord> &notes,
             const std::optional<NoteReminder> &reminder);

// Runs of white space become one space, the ends are trimmed; nothing left gives none.
std::optional<QString> normalizedPart(const std::optional<QString> &part);

} // namespace ReminderAnnouncement
