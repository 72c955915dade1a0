/*
 * Names, fills, lists and cleans the backup folders taken before cloud sync changes local data.
 * Copies keep the file names of the data folder, so StorePaths built on a backup folder finds the
 * copied files, which scrubNote relies on. Copying the data and writing the coverage marker are
 * separate calls, and nothing here ties the marker to a finished copy, so the caller has to keep
 * that order.
 */
#include "store/cloud/PreCloudBackupFolders.h"

#include "model/values/Identifier.h"
#include "store/files/StoreFiles.h"
#include "store/files/StorePaths.h"
#include "store/sidecars/RichTextSidecars.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace {

const QString fixedName = QStringLiteral("pre-cloud-enable");
const QString datedPrefix = QStringLiteral("pre-cloud-enable-");

// A backup folder is laid out as the data folder is.
StorePaths layoutOf(const QString &folder)
{
    return StorePaths(folder);
}

QString underFolder(const QString &folder, const QString &source)
{
    // Only the last path component is kept: a source "/data/a/b" lands at "<folder>/b".
    return folder + u'/' + QFileInfo(source).fileName();
}

bool isEntryOf(const QJsonValue &entry, const QUuid &id)
{
    // Identifiers are compared as parsed values, not as text; an entry whose id does not parse
    // matches no note.
    const std::optional<QUuid> entryID =
        Identifier::parse(entry.toObject().value(u"id").toString());
    return entryID && *entryID == id;
}

// The notes of a notes file: the envelope's list, or the oldest form's bare list.
struct NotesDocument
{
    QJsonDocument document;
    QJsonArray notes;

    // Writes the edited list back in the form it was read in; the other keys of an envelope are
    // kept.
    QByteArray encoded() const
    {
        if (document.isArray())
            return QJsonDocument(notes).toJson(QJsonDocument::Compact);
        QJsonObject envelope = document.object();
        envelope.insert(u"notes", notes);
        return QJsonDocument(envelope).toJson(QJsonDocument::Compact);
    }
};

StoreResult<NotesDocument> readNotesDocument(const QString &path)
{
    const StoreResult<QByteArray> bytes = StoreFiles::readFile(path);
    if (!bytes)
        return std::unexpected(bytes.error());
    QJsonParseError parseError;
    NotesDocument parsed{QJsonDocument::fromJson(*bytes, &parseError), {}};
    // For a document that is not an object, object() gives an empty one, so anything without a
    // list of notes fails here instead of being read as empty.
    if (parseError.error != QJsonParseError::NoError ||
        !(parsed.document.isArray() || parsed.document.object().value(u"notes").isArray()))
        return std::unexpected(StoreError{StoreError::Code::DecodeFailed, {}});
    parsed.notes = parsed.document.isArray() ? parsed.document.array()
                                             : parsed.document.object().value(u"notes").toArray();
    return parsed;
}

// Gives whether the file named the note.
StoreResult<bool>
sealNoteEntries(const QString &notesPath, const QUuid &id,
                const std::function<QJsonObject(const QJsonObject &)> &sealedEntry)
{
    // A missing notes file is no error, since copyStoreData can be asked to leave the store files
    // out.
    if (!QFileInfo::exists(notesPath))
        return false;
    StoreResult<NotesDocument> parsed = readNotesDocument(notesPath);
    if (!parsed)
        return std::unexpected(parsed.error());
    bool found = false;
    // The loop goes on after a match so that a second entry of the same note does not keep its
    // plain body.
    for (qsizetype i = 0; i < parsed->notes.size(); ++i) {
        if (isEntryOf(parsed->notes.at(i), id)) {
            parsed->notes[i] = sealedEntry(parsed->notes.at(i).toObject());
            found = true;
        }
    }
    // A file that does not name the note is not rewritten.
    if (!found)
        return false;
    if (StoreResult<void> written = StoreFiles::writeFileAtomically(notesPath, parsed->encoded());
        !written)
        return std::unexpected(written.error());
    return true;
}

} // namespace

namespace PreCloudBackupFolders {

QString fixedFolder(const StorePaths &paths)
{
    return paths.backups + u'/' + fixedName;
}

QString coverageMarker(const StorePaths &paths)
{
    return fixedFolder(paths) + QStringLiteral("/.attachment-coverage-v2");
}

QByteArray coverageMarkerBytes()
{
    return QByteArrayLiteral("complete");
}

QString newDatedFolder(const StorePaths &paths, const QString &stamp)
{
    // The fresh identifier keeps two folders with the same stamp apart. The stamp must sort as
    // text in order of time, because pruning finds the oldest folders by name.
    return paths.backups + u'/' + datedPrefix + stamp + u'-' + Identifier::text(Identifier::make());
}

StoreResult<void> copyStoreData(const StorePaths &paths, const QString &folder,
                                bool includingStoreFiles)
{
    QStringList sources;
    if (includingStoreFiles)
        sources << paths.notes << paths.preferences;
    sources << paths.rtfdSidecars << paths.attachments;
    for (const QString &source : std::as_const(sources)) {
        // The first failure ends the copy, and what was copied before it stays in the folder.
        if (StoreResult<void> copied =
                StoreFiles::copyItemTree(source, underFolder(folder, source));
            !copied)
            return copied;
    }
    return {};
}

StoreResult<void> writeCoverageMarker(const StorePaths &paths)
{
    return StoreFiles::writeFileAtomically(coverageMarker(paths), coverageMarkerBytes());
}

QStringList datedFoldersToPrune(const StorePaths &paths)
{
    const QDir backups(paths.backups);
    if (!backups.exists())
        return {};
    // The prefix ends in a hyphen, so the fixed folder never matches. Plain files and hidden
    // entries with the prefix count here, whereas allFolders lists directories only.
    QStringList dated = backups.entryList(
        {datedPrefix + u'*'}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    // Five entries give 5 - 3 = 2, the two oldest; two entries give -1, which is raised to 0 so
    // that nothing is pruned.
    dated = dated.first(std::max<qsizetype>(dated.size() - datedFoldersKept, 0));
    for (QString &name : dated)
        name = backups.filePath(name);
    return dated;
}

QStringList allFolders(const StorePaths &paths)
{
    const QDir backups(paths.backups);
    QStringList folders;
    if (QFileInfo(fixedFolder(paths)).isDir())
        folders.append(fixedFolder(paths));
    const QStringList dated =
        backups.entryList({datedPrefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : dated)
        folders.append(backups.filePath(name));
    return folders;
}

void removeItemsIgnoringErrors(const QStringList &paths)
{
    for (const QString &path : paths)
        StoreFiles::removeItemIgnoringErrors(path);
}

StoreResult<bool> scrubNote(const QString &folder, const QUuid &id,
                            const std::function<QJsonObject(const QJsonObject &)> &sealedEntry)
{
    const StorePaths layout = layoutOf(folder);
    // The notes file comes first, and an error there returns before the sidecars are touched. If
    // removing a sidecar fails later, the entry is already replaced, so a repeated call hands
    // sealedEntry its own earlier result.
    StoreResult<bool> sealed = sealNoteEntries(layout.notes, id, sealedEntry);
    if (!sealed)
        return sealed;
    RichTextSidecars sidecars(layout);
    // Must be read before the removal, after which the files can no longer show that the folder
    // held rich text.
    const bool heldRichText =
        QFileInfo::exists(sidecars.sidecarPath(id)) || QFileInfo::exists(sidecars.backupPath(id));
    if (heldRichText && !sidecars.remove(id))
        return std::unexpected(
            StoreError{StoreError::Code::WriteFailed, QStringLiteral("a sidecar stays")});
    return *sealed || heldRichText;
}

} // namespace PreCloudBackupFolders
