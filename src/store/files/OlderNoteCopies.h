#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtCore/QUuid>

// The older copies of "notes.json" (its recovery copy and the dated backups) still hold a
// note as it was when they were taken. Once a note is locked its plain record there is
// replaced by the sealed one, so its body is nowhere on disk in the clear.
namespace OlderNoteCopies {

enum class Outcome { Replaced, NoteAbsent, Unreadable, WriteFailed };

// Replaces every record of `id` in the notes file at `path` by `record`, rewriting the file
// atomically. A file that cannot be read, or is of a newer format, is left as it is.
Outcome replaceRecord(const QString &path, const QUuid &id, const QJsonObject &record);

} // namespace OlderNoteCopies
