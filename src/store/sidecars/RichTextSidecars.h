#pragma once

#include "platform/files/FileVersion.h"
#include "store/StoreError.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

struct NoteRecord;
struct StorePaths;

// The rich-text sidecar files of the folder "NoteRTFD": "<ID>.rtfd.bin" holds a note's rich
// text exactly as its record holds it (no header), "<ID>.rtfd.bin.bak" the version before the
// last write. A record may give up its rich text once the sidecar holds the same bytes; such a
// released note's rich text then lives only in its sidecar, and nothing here removes that
// sidecar while the note lives unlocked. Main thread. The readers change nothing on disk.
class RichTextSidecars
{
public:
    struct Release
    {
        QList<QUuid> ids;
        qint64 bytes = 0;
    };

    // The notes with a sidecar or backup in the folder at one moment, for one pass over many
    // notes that writes no rich text meanwhile: the files of a note not listed are not opened.
    // Not kept in step with later writes.
    class Listing
    {
    public:
        bool mayHoldFilesOf(const QUuid &id) const { return !m_ids || m_ids->contains(id); }

    private:
        friend class RichTextSidecars;
        std::optional<QSet<QUuid>> m_ids; // none when the folder could not be listed
    };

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

    // Lists the folder again only once it changed.
    Listing listing() const;
    // The sidecar, else its backup; silent. With a listing, a note it lacks opens no file;
    // without, neither does a note missing from the last listing of the unchanged folder.
    std::optional<QByteArray> readSidecarOrBackup(const QUuid &id,
                                                  const Listing *listing = nullptr) const;
    // The sidecar, else its backup (logged), else the note's inline rich text in the notes
    // file, else in its recovery copy. Either file, and the folder's listing, is read again
    // only once it changed, or for a note it holds rich text for.
    std::optional<QByteArray> loadWithFallbacks(const QUuid &id) const;
    // The first existing file of sidecar and backup, for copying elsewhere.
    std::optional<QString> existingFile(const QUuid &id) const;

    // A note's inline rich text in the bytes of a notes file (the envelope or a bare list of
    // notes); nothing for a locked note, a missing note or bytes that are not a notes file.
    static std::optional<QByteArray> inlineRichTextFromNotesFile(const QByteArray &fileBytes,
                                                                 const QUuid &id);

    // --- Records (RichTextSidecars+Records.cpp) ---

    // richTextDataV2 when present, else richTextData.
    static const std::optional<QByteArray> &richTextInMemory(const NoteRecord &record);
    // Puts bytes into the field their first bytes name; the other field stays as it was.
    static void placeRichText(NoteRecord &record, QByteArray data);
    // A locked note keeps its body sealed, and an empty text or a body the user cleared stays
    // empty: none is ever filled from a sidecar or a notes file.
    static bool mayTakeRichTextFromDisk(const NoteRecord &record);
    // The record with its rich text loaded from disk when it holds none.
    NoteRecord materializedRecord(const NoteRecord &record) const;
    // The record's rich text in memory, else its sidecar, else the backup; silent.
    std::optional<QByteArray> readRichText(const NoteRecord &record,
                                           const Listing *listing = nullptr) const;
    // Writes the record's rich text to `destination`; gives the byte count, 0 for none.
    StoreResult<qint64> writeRichTextFile(const NoteRecord &record,
                                          const QString &destination) const;

    // --- Flush and release (RichTextSidecars+Flush.cpp) ---

    // Brings the sidecars of `dirtyIDs` in line with their records and removes those of
    // `deletedIDs`; an id stays in its set until its file operation succeeded.
    void flush(const QList<NoteRecord> &notes, QSet<QUuid> &dirtyIDs, QSet<QUuid> &deletedIDs);
    // Drops the in-memory rich text of the listed notes whose sidecar holds the same bytes.
    // Skips locked notes, open ones unless asked, and notes whose sidecar is due a write.
    Release release(QList<NoteRecord> &notes, const QSet<QUuid> &ids, bool includingOpenNotes,
                    const QSet<QUuid> &dirtyIDs);
    // Notes that came from the notes file without rich text have it, if at all, only on disk.
    void adoptReleasedNotes(const QList<NoteRecord> &notes);
    void noteRichTextLoaded(const QUuid &id) { m_releasedIDs.remove(id); }
    bool isReleased(const QUuid &id) const { return m_releasedIDs.contains(id); }
    // Unlocked notes whose rich text in memory is not what their sidecar holds.
    QList<QUuid> notesNeedingWrite(const QList<NoteRecord> &notes) const;

private:
    // The notes a version of the notes file or its recovery copy holds rich text for.
    struct InlineRichTextIndex
    {
        FileVersion version;
        QSet<QUuid> ids;
    };

    // The folder's listing, kept for as long as the folder stays the same version.
    struct FolderIndex
    {
        FileVersion version;
        Listing listing;
    };

    static Listing listFolder(const QString &path);
    // Whether the folder as it is now may hold files of the note; a folder written to moments
    // ago is not listed, and its files are tried.
    bool folderMayHoldFilesOf(const QUuid &id) const;

    static std::optional<QByteArray>
    inlineRichTextInFile(const QString &path, std::optional<InlineRichTextIndex> &index,
                         const QUuid &id);

    QString m_folder;
    QString m_notesPath;
    QString m_recoveryPath;
    QSet<QUuid> m_releasedIDs;
    mutable std::optional<InlineRichTextIndex> m_notesFileIndex;
    mutable std::optional<InlineRichTextIndex> m_recoveryFileIndex;
    mutable std::optional<FolderIndex> m_folderIndex;
};
