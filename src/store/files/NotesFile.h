#pragma once

#include "store/StoreError.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

struct NoteRecord;
class NoteCrypto;

// "notes.json": {"formatVersion": 3, "notes": [records]}. The oldest form, a bare array of
// records, is still read. A file of a newer version is never decoded (and never written).
namespace NotesFile {

inline constexpr int currentFormatVersion = 3;

struct ReadResult
{
    enum class Kind { Missing, Unreadable, NewerFormat, Decoded };

    Kind kind = Kind::Missing;
    QList<NoteRecord> notes;
    int versionFound = 0;
    QString error; // why it was unreadable; may hold note content, log it hashed
};

ReadResult read(const QString &path);
// One record that cannot be sealed keeps its last sealed body and never its plain body;
// the rest of the file is written.
StoreResult<QByteArray> encode(const QList<NoteRecord> &notes, NoteCrypto &crypto);

struct Backup
{
    QList<NoteRecord> notes;
    QString path;
};
// The newest "notes-<stamp>.json" in `backupsFolder` that decodes; damaged and newer ones
// are passed over.
std::optional<Backup> newestReadableBackup(const QString &backupsFolder);

} // namespace NotesFile
