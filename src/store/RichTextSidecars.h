#pragma once

#include "store/StoreError.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

struct StorePaths;

// The rich-text sidecar files of the folder "NoteRTFD": "<ID>.rtfd.bin" holds a note's rich
// text exactly as its record holds it (no header), "<ID>.rtfd.bin.bak" the version before the
// last write. Main thread. The readers change nothing on disk.
class RichTextSidecars
{
public:
    explicit RichTextSidecars(const StorePaths &paths);

    QString sidecarPath(const QUuid &id) const;
    QString backupPath(const QUuid &id) const;

    // The sidecar exists and holds exactly `data`; compares sizes before reading the file.
    bool holdsBytes(const QByteArray &data, const QUuid &id) const;
    // Writes `data` atomically; an existing sidecar first becomes the backup.
    StoreResult<void> write(const QUuid &id, const QByteArray &data);
    // Removes the backup (ignoring failure) and the sidecar; false only when a sidecar stays.
    bool remove(const QUuid &id);
    // Copies a file over the sidecar in one step (a restored note's rich text).
    StoreResult<void> install(const QUuid &id, const QString &source);

    // The sidecar, else its backup; silent.
    std::optional<QByteArray> readSidecarOrBackup(const QUuid &id) const;
    // The sidecar, else its backup (logged), else the note's inline rich text in the notes
    // file, else in its recovery copy.
    std::optional<QByteArray> loadWithFallbacks(const QUuid &id) const;
    // The first existing file of sidecar and backup, for copying elsewhere.
    std::optional<QString> existingFile(const QUuid &id) const;

    // A note's inline rich text in the bytes of a notes file (the envelope or a bare list of
    // notes); nothing for a locked note, a missing note or bytes that are not a notes file.
    static std::optional<QByteArray> inlineRichTextFromNotesFile(const QByteArray &fileBytes,
                                                                 const QUuid &id);

private:
    QString m_folder;
    QString m_notesPath;
    QString m_recoveryPath;
};
