#include "store/deleted/RecentlyDeletedStore.h"

#include "model/values/Identifier.h"
#include "store/deleted/RecentlyDeletedFiles.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace Files = RecentlyDeletedFiles;

namespace {

// What one load has found so far, one entry per note.
class EntryCollection
{
public:
    explicit EntryCollection(QString root) : m_root(std::move(root)) {}

    // Entries of a package that may hold blacked-out words in its texts are listed with
    // placeholders until the repair has made them again.
    void put(const DeletedNoteEntry &entry, bool textsAreSafe)
    {
        if (!textsAreSafe && packageHoldsTextSource(entry.id)) {
            m_candidates.insert(entry.id, entry);
            m_entries.insert(entry.id,
                             entry.replacingText(DeletedNoteEntry::localizedUntitled(), QString()));
            return;
        }
        m_candidates.remove(entry.id);
        m_entries.insert(entry.id, entry);
    }
    const DeletedNoteEntry *find(const QUuid &id) const
    {
        auto it = m_entries.constFind(id);
        return it == m_entries.cend() ? nullptr : &*it;
    }

    void markUnreadablePackage() { m_hasUnreadablePackages = true; }

    RecentlyDeletedStore::LoadedEntries take()
    {
        QList<DeletedNoteEntry> entries = m_entries.values();
        Files::sortNewestFirst(entries);
        return {std::move(entries), std::move(m_candidates), m_hasUnreadablePackages};
    }

private:
    bool packageHoldsTextSource(const QUuid &id) const
    {
        const QString package = Files::packagePath(m_root, id);
        return QFileInfo::exists(package + u'/' + Files::noteFileName) ||
               QFileInfo::exists(package + u'/' + Files::richTextFileName);
    }

    QString m_root;
    QHash<QUuid, DeletedNoteEntry> m_entries;
    QHash<QUuid, DeletedNoteEntry> m_candidates;
    bool m_hasUnreadablePackages = false;
};

template<class T> std::optional<T> readJsonFile(const QString &path)
{
    const auto bytes = StoreFiles::readFile(path);
    if (!bytes)
        return std::nullopt;
    auto document = parseJsonDocument(*bytes);
    if (!document)
        return std::nullopt;
    auto value = Json<T>::read(*document);
    return value ? std::optional<T>(std::move(*value)) : std::nullopt;
}

} // namespace

RecentlyDeletedStore::LoadedEntries RecentlyDeletedStore::loadEntries(const QString &root)
{
    EntryCollection found(root);
    bool indexIsSafe = false;

    // The index is never trusted alone: its lines are checked against the packages, and the
    // packages it misses are found by the scan below.
    const auto index = readJsonFile<RecentlyDeletedIndex>(root + u'/' + Files::indexFileName);
    if (index && index->formatVersion <= RecentlyDeletedIndex::currentFormatVersion) {
        indexIsSafe = index->safeTextVersion == RecentlyDeletedIndex::currentSafeTextVersion;
        for (const DeletedNoteEntry &entry : index->entries) {
            if (QFileInfo::exists(Files::packagePath(root, entry.id)))
                found.put(entry, indexIsSafe);
        }
    }

    // Hidden items are skipped, so leftovers of interrupted writes are never read.
    const QDir folder(root);
    const QStringList names =
        folder.exists() ? folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)
                        : QStringList();
    for (const QString &name : names) {
        const std::optional<QUuid> packageID = Identifier::parse(name);
        if (!packageID)
            continue;
        const auto entry =
            readJsonFile<DeletedNoteEntry>(folder.filePath(name) + u'/' + Files::entryFileName);
        if (!entry) {
            // Left on disk untouched; unless the index names it, what it uses is unknown.
            if (!found.find(*packageID))
                found.markUnreadablePackage();
            continue;
        }
        // The index wins over a package of the same deletion; a later deletion wins over it.
        if (const DeletedNoteEntry *held = found.find(entry->id);
            held && !(entry->deletedAt > held->deletedAt))
            continue;
        found.put(*entry, indexIsSafe);
    }
    return found.take();
}

RecentlyDeletedStore::AttachmentScan
RecentlyDeletedStore::scanAttachmentReferences(const QString &dataFolder)
{
    const LoadedEntries loaded = loadEntries(Files::rootOf(dataFolder));
    AttachmentScan scan;
    scan.hasOpaqueReferences = loaded.hasUnreadablePackages;
    for (const DeletedNoteEntry &entry : loaded.entries) {
        scan.assetIDs.unite(entry.assetIDs());
        scan.hasOpaqueReferences = scan.hasOpaqueReferences || entry.hasOpaqueAttachmentReferences;
    }
    return scan;
}
