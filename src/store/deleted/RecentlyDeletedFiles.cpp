/*
 * Reads and writes the Recently Deleted folder: its index, and one package per deleted note. A
 * package starts out under a temporary name in the same root, and `placePackage` then renames it
 * to its final name, stepping an older package aside first. Whatever an interruption leaves under
 * a temporary name is recognized by that name and removed by `removeLeftoverTemporaryItems`. The
 * functions keep no state between calls, so what they share is the disk and the naming rules set
 * here.
 */
#include "store/deleted/RecentlyDeletedFiles.h"

#include "model/values/Identifier.h"
#include "model/values/JsonTry.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <algorithm>

JsonResult<RecentlyDeletedIndex> Json<RecentlyDeletedIndex>::read(const QJsonValue &value)
{
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    MIRVO_TRY(formatVersion, reader->required<qint64>("formatVersion"));
    MIRVO_TRY(safeTextVersion, reader->optional<qint64>("safeTextVersion"));
    MIRVO_TRY(entries, reader->required<QList<DeletedNoteEntry>>("entries"));
    // The format version is handed back as read; comparing it with `currentFormatVersion` is left
    // to the caller.
    return RecentlyDeletedIndex{*formatVersion, *safeTextVersion, std::move(*entries)};
}

QJsonValue Json<RecentlyDeletedIndex>::write(const RecentlyDeletedIndex &index)
{
    JsonObjectWriter writer;
    writer.write("formatVersion", index.formatVersion);
    writer.writeOptional("safeTextVersion", index.safeTextVersion);
    writer.write("entries", index.entries);
    return writer.take();
}

StoreResult<QByteArray> DeletedNotePackage::encode(NoteCrypto &crypto) const
{
    // Encoding the record can need the key of a locked note, so this is done first, and without
    // the key no package bytes are produced.
    auto record = note.toJson(crypto);
    if (!record)
        return std::unexpected(StoreError{StoreError::Code::EncodeFailed,
                                          QStringLiteral("the note's key is not at hand")});
    JsonObjectWriter writer;
    writer.write("formatVersion", formatVersion);
    // The record is already encoded at this point, so it goes in as it is.
    writer.writeRaw("note", *record);
    writer.write("presentation", presentation);
    return serializeJson(writer.take());
}

JsonResult<DeletedNotePackage> DeletedNotePackage::decode(const QByteArray &bytes)
{
    MIRVO_TRY(document, parseJsonDocument(bytes));
    MIRVO_TRY(reader, JsonObjectReader::from(*document));
    MIRVO_TRY(formatVersion, reader->required<qint64>("formatVersion"));
    MIRVO_TRY(note, reader->required<NoteRecord>("note"));
    MIRVO_TRY(presentation, reader->required<DeletedNotePresentation>("presentation"));
    // As with the index, the version is passed on without being judged here.
    return DeletedNotePackage{*formatVersion, std::move(*note), *presentation};
}

namespace RecentlyDeletedFiles {
namespace {

// The fields of "entry.json" that tell one deletion of a note from a later one.
struct StoredGeneration
{
    QUuid id;
    Date deletedAt;
};

// Reads just the two keys it needs, so an entry with other keys missing or mistyped can still be
// matched to its deletion. A file that cannot be read, parsed or matched gives no value, which
// `writeEntries` takes as a reason to skip the package.
std::optional<StoredGeneration> readGeneration(const QString &packagePath)
{
    const auto bytes = StoreFiles::readFile(packagePath + u'/' + entryFileName);
    if (!bytes)
        return std::nullopt;
    auto document = parseJsonDocument(*bytes);
    if (!document)
        return std::nullopt;
    auto reader = JsonObjectReader::from(*document);
    if (!reader)
        return std::nullopt;
    auto id = reader->required<QUuid>("id");
    auto deletedAt = reader->required<Date>("deletedAt");
    if (!id || !deletedAt)
        return std::nullopt;
    return StoredGeneration{*id, *deletedAt};
}

std::optional<QByteArray> readIfPresent(const QString &path)
{
    // Any failed read gives no value, not only a missing file.
    auto bytes = StoreFiles::readFile(path);
    return bytes ? std::optional<QByteArray>(std::move(*bytes)) : std::nullopt;
}

} // namespace

QString rootOf(const QString &dataFolder)
{
    return dataFolder + u'/' + folderName;
}

QString packagePath(const QString &root, const QUuid &id)
{
    return root + u'/' + Identifier::text(id);
}

QString temporaryPackagePath(const QString &root, const QUuid &id)
{
    // The second identifier is new on each call, so two writes for the same note do not share a
    // folder. Staying inside the root makes the later move a plain rename. The leading dot and the
    // ending must agree with `isTemporaryItemName`.
    return root + QStringLiteral("/.%1-%2.tmp")
                      .arg(Identifier::text(id), Identifier::text(Identifier::make()));
}

bool isTemporaryItemName(QStringView name)
{
    // A finished package is named by its bare identifier text, without the leading dot, so it does
    // not match.
    return name.startsWith(u'.') && name.endsWith(u".tmp") && name != u"." && name != u"..";
}

std::optional<qint64> formatVersionOf(const QByteArray &bytes)
{
    auto document = parseJsonDocument(bytes);
    if (!document)
        return std::nullopt;
    // The other keys are not looked at, so a file whose remaining layout is unknown here still
    // gives its version.
    auto reader = JsonObjectReader::from(*document);
    if (!reader)
        return std::nullopt;
    auto version = reader->required<qint64>("formatVersion");
    return version ? std::optional<qint64>(*version) : std::nullopt;
}

QByteArray encodeEntry(const DeletedNoteEntry &entry)
{
    return serializeJson(Json<DeletedNoteEntry>::write(entry));
}

StoreResult<void> writeIndex(const QString &root, const QList<DeletedNoteEntry> &entries,
                             bool safeTextRepairPending)
{
    const QString path = root + u'/' + indexFileName;
    // A missing, unreadable or damaged index counts as version 0 and is written over. With a
    // current version of 1, an index marked 2 is kept, and the call still reports success.
    if (const auto existing = StoreFiles::readFile(path);
        existing &&
        formatVersionOf(*existing).value_or(0) > RecentlyDeletedIndex::currentFormatVersion)
        return {};
    RecentlyDeletedIndex index;
    index.safeTextVersion =
        safeTextRepairPending ? 0 : RecentlyDeletedIndex::currentSafeTextVersion;
    index.entries = entries;
    return StoreFiles::writeFileAtomically(path,
                                           serializeJson(Json<RecentlyDeletedIndex>::write(index)));
}

StoreResult<void> placePackage(const QString &temporary, const QString &final)
{
    const QFileInfo existing(final);
    // `exists()` follows links and is false for a link whose target is gone. Such a link still
    // occupies the name, hence the second test.
    if (!existing.exists() && !existing.isSymLink()) {
        if (!QDir().rename(temporary, final))
            return std::unexpected(StoreError{StoreError::Code::ReplaceFailed,
                                              QStringLiteral("cannot move the package")});
        return {};
    }
    // The old package steps aside under a temporary name, so an interruption leaves at worst
    // a leftover that the next start removes.
    const QString root = existing.absolutePath();
    // The identifier only serves to build the aside name. If the folder's name does not parse, a
    // new identifier does as well, since the name still has the temporary form.
    const QUuid id = Identifier::parse(existing.fileName()).value_or(Identifier::make());
    const QString aside = temporaryPackagePath(root, id);
    // A rename does not replace something already at the target, so the old package must move away
    // before the new one can come in.
    if (!QDir().rename(final, aside))
        return std::unexpected(StoreError{StoreError::Code::ReplaceFailed,
                                          QStringLiteral("cannot replace the package")});
    if (!QDir().rename(temporary, final)) {
        // Puts the old package back under its name, so that the failed replacement does not cost
        // the earlier copy. The new one stays under its temporary name.
        QDir().rename(aside, final);
        return std::unexpected(
            StoreError{StoreError::Code::ReplaceFailed, QStringLiteral("cannot move the package")});
    }
    // The new package is in place by now, so a failure to delete the old one does not fail the
    // call.
    removeTree(aside);
    return {};
}

StoreResult<void> removeTree(const QString &path)
{
    const QFileInfo item(path);
    if (!item.exists() && !item.isSymLink())
        return {};
    // A link to a folder is removed as a link. Treating it as a folder would empty the folder it
    // points to.
    const bool removed =
        item.isDir() && !item.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
    if (!removed)
        return std::unexpected(
            StoreError{StoreError::Code::WriteFailed, QStringLiteral("cannot remove the item")});
    return {};
}

void removeLeftoverTemporaryItems(const QString &root)
{
    const QDir folder(root);
    if (!folder.exists())
        return;
    // `Hidden` is needed because the temporary names begin with a dot.
    const QStringList names =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (isTemporaryItemName(name))
            removeTree(folder.filePath(name)); // the next start tries again
    }
}

void sortNewestFirst(QList<DeletedNoteEntry> &entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DeletedNoteEntry &a, const DeletedNoteEntry &b) {
                         return a.deletedAt > b.deletedAt;
                     });
}

QList<Payload> loadPayloads(const QList<QUuid> &ids, const QString &root)
{
    QList<Payload> payloads;
    payloads.reserve(ids.size());
    for (const QUuid &id : ids) {
        const QString package = packagePath(root, id);
        // Gives one payload per identifier, in the order asked for. A package without one of the
        // files still has its payload, with that part empty.
        payloads.append(Payload{id, readIfPresent(package + u'/' + noteFileName),
                                readIfPresent(package + u'/' + richTextFileName)});
    }
    return payloads;
}

QSet<QUuid> writeEntries(const QList<EntryWrite> &writes)
{
    QSet<QUuid> written;
    for (const EntryWrite &write : writes) {
        // The entry on disk is read again here because the package may have changed since the
        // write was planned. If a note was restored and deleted again, its new `deletedAt` differs
        // from the expected one, and the planned text is not written over it.
        const auto stored = readGeneration(write.packagePath);
        // Gone, unreadable, or now the package of a later deletion of the note.
        if (!stored || stored->deletedAt != write.expectedDeletedAt)
            continue;
        // A failed write leaves the identifier out of the result, and the loop goes on with the
        // next package.
        if (StoreFiles::writeFileAtomically(write.packagePath + u'/' + entryFileName, write.data))
            written.insert(stored->id);
    }
    return written;
}

} // namespace RecentlyDeletedFiles
