#pragma once

#include "model/note/record/NoteRecord.h"
#include "model/values/Date.h"
#include "store/StoreError.h"
#include "store/deleted/DeletedNoteEntry.h"
#include "store/deleted/DeletedNotePresentation.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class NoteCrypto;

// "index.json": every entry, newest deletion first.
struct RecentlyDeletedIndex
{
    static constexpr qint64 currentFormatVersion = 1;
    static constexpr qint64 currentSafeTextVersion = 1;

    qint64 formatVersion = currentFormatVersion;
    // 1 when every entry's texts follow the safe-text rules; 0 or absent while a repair is due.
    std::optional<qint64> safeTextVersion;
    QList<DeletedNoteEntry> entries;
};

MIRVO_DECLARE_JSON(RecentlyDeletedIndex)

// "note.json": the record as the store would lose it, and its title presentation.
struct DeletedNotePackage
{
    static constexpr qint64 currentFormatVersion = 1;

    qint64 formatVersion = currentFormatVersion;
    NoteRecord note;
    DeletedNotePresentation presentation;

    // A locked note's body stays sealed; a body in the clear is sealed with its cached key.
    StoreResult<QByteArray> encode(NoteCrypto &crypto) const;
    static JsonResult<DeletedNotePackage> decode(const QByteArray &bytes);
};

// How Recently Deleted lies on disk: the folder "RecentlyDeleted" holds "index.json" and one
// package folder per deleted note, named by the note's identifier text. A package is written
// under a temporary name (".<ID>-<UUID>.tmp") and moved into place whole. Every JSON file is
// written whole and atomically.
namespace RecentlyDeletedFiles {

inline const QString folderName = QStringLiteral("RecentlyDeleted");
inline const QString indexFileName = QStringLiteral("index.json");
inline const QString entryFileName = QStringLiteral("entry.json");
inline const QString noteFileName = QStringLiteral("note.json");
inline const QString richTextFileName = QStringLiteral("rich-text.bin");

QString rootOf(const QString &dataFolder);
QString packagePath(const QString &root, const QUuid &id);
QString temporaryPackagePath(const QString &root, const QUuid &id);
// A leftover of an interrupted package write.
bool isTemporaryItemName(QStringView name);

// Only the "formatVersion" of a package or index, so a newer file is told apart from a damaged one.
std::optional<qint64> formatVersionOf(const QByteArray &bytes);
QByteArray encodeEntry(const DeletedNoteEntry &entry);
// Compact JSON; every index written says whether a safe-text repair is still pending. An index
// of a newer version is left as it is: it may hold what this version cannot write back, and the
// packages list every entry anyway.
StoreResult<void> writeIndex(const QString &root, const QList<DeletedNoteEntry> &entries,
                             bool safeTextRepairPending);
// Replaces a package of the same note, or moves the temporary one to its name.
StoreResult<void> placePackage(const QString &temporary, const QString &final);
// Nothing at the path counts as removed.
StoreResult<void> removeTree(const QString &path);
void removeLeftoverTemporaryItems(const QString &root);

// The newest deletion first; equal dates keep their order.
void sortNewestFirst(QList<DeletedNoteEntry> &entries);

// The raw bytes of one package, read for the safe-text repair off the main thread.
struct Payload
{
    QUuid id;
    std::optional<QByteArray> noteData;
    std::optional<QByteArray> richTextData;
};
QList<Payload> loadPayloads(const QList<QUuid> &ids, const QString &root);

// One planned rewrite of a package's "entry.json", done only while the package still holds
// the deletion it was planned for.
struct EntryWrite
{
    QString packagePath;
    Date expectedDeletedAt;
    QByteArray data;
};
// Gives the identifiers whose "entry.json" was rewritten. Any thread.
QSet<QUuid> writeEntries(const QList<EntryWrite> &writes);

} // namespace RecentlyDeletedFiles
