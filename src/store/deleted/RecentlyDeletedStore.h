#pragma once

#include "platform/time/ScheduledWork.h"
#include "store/deleted/DeletedNoteEntry.h"
#include "store/deleted/RecentlyDeletedError.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <expected>
#include <functional>
#include <optional>

class NoteStore;
class Scheduler;
struct DeletedNotePackage;
struct NoteRecord;

// The one owner of Recently Deleted: deleted notes kept for 30 days as packages in the folder
// "RecentlyDeleted" beside the notes file, with their attachment files left in the store's
// attachment folder and protected from its orphan sweep while their entry exists. Entries are
// restored whole, removed for good by the user, or expire. Main thread; only the safe-text
// repair reads and rewrites packages on a worker thread.
class RecentlyDeletedStore : public QObject
{
    Q_OBJECT

public:
    static constexpr double expiryIntervalSeconds = 21600.0; // 6 hours

    // Removes a file tree; nothing at the path counts as removed. Tests stand in for a file
    // system that refuses.
    using TreeRemover = std::function<std::expected<void, QString>(const QString &path)>;

    // Loads the entries from the store's data folder and starts the safe-text repair when
    // some entries were written before the safe-text rules.
    RecentlyDeletedStore(NoteStore &store, Scheduler &scheduler, QObject *parent = nullptr);
    ~RecentlyDeletedStore() override;

    const QList<DeletedNoteEntry> &entries() const { return m_entries; }
    std::optional<DeletedNoteEntry> entryByID(const QUuid &id) const;
    bool isSafeTextRepairPending() const { return m_isSafeTextRepairPending; }
    bool isSafeTextRepairRunning() const { return m_repair != nullptr; }
    const QString &rootPath() const { return m_root; }
    void setTreeRemover(TreeRemover remover) { m_removeTree = std::move(remover); }

    // Writes the note's package and lists it; the caller removes the note from the store
    // afterwards. On failure the note must stay where it is.
    std::expected<DeletedNoteEntry, RecentlyDeletedError>
    moveIn(const NoteRecord &note, Date deletedAt,
           const std::optional<DeletedNoteEntry::StackMembership> &stackMembership = {});
    // Puts the note back; the package goes only once the restored note is saved. The live
    // note's own stale copy is dropped (NoteAlreadyExists); a different note kept under a live
    // identifier comes back under a new one, which is answered.
    std::expected<QUuid, RecentlyDeletedError> restore(const QUuid &id);

    // Expiry and permanent removal (RecentlyDeletedStore+Expiry.cpp).
    // Once: drops entries of live notes, hands over the attachment protection, expires due
    // entries, and from then on expires every 6 hours and at each activation.
    void startExpiry();
    void applicationDidBecomeActive();
    void expire(Date now);
    // False when there was no such entry or its package could not be removed.
    bool remove(const QUuid &id);
    void removeAll();
    void dropEntriesOfLiveNotes();

    void syncAttachmentProtection();

    // Start-up reading (RecentlyDeletedStore+Loading.cpp). Neither writes anything.
    struct LoadedEntries
    {
        QList<DeletedNoteEntry> entries;                 // repair candidates with placeholder texts
        QHash<QUuid, DeletedNoteEntry> repairCandidates; // with their texts as stored
        // A package whose entry cannot be read may use any attachment file.
        bool hasUnreadablePackages = false;
    };
    static LoadedEntries loadEntries(const QString &root);
    struct AttachmentScan
    {
        QSet<QUuid> assetIDs;
        bool hasOpaqueReferences = false;
    };
    // For the notes store while it starts, before its first orphan sweep.
    static AttachmentScan scanAttachmentReferences(const QString &dataFolder);

    // Attachment files of a deleted note (RecentlyDeletedStore+Assets.cpp).
    static QList<DeletedAssetReference> assetReferences(const NoteRecord &note,
                                                        const QString &attachmentsFolder);
    static QHash<QUuid, qint64> lockedSidecarSizes(const QSet<QUuid> &ids,
                                                   const QString &attachmentsFolder);

    // The texts of an entry made again from its package, blacked-out runs masked.
    static DeletedNoteEntry repairingSafeText(const DeletedNoteEntry &entry,
                                              const std::optional<QByteArray> &noteData,
                                              const std::optional<QByteArray> &richTextData);

Q_SIGNALS:
    void entriesChanged();

private:
    class SafeTextRepair;

    void publish(QList<DeletedNoteEntry> entries);
    StoreResult<void> saveIndex() const;
    void removeEntryAndSaveIndex(const QUuid &id);
    void removeAfterRestore(const QUuid &id);
    std::expected<DeletedNotePackage, RecentlyDeletedError> readPackage(const QUuid &id) const;
    // Whether the kept note reads as the live note of its identifier does.
    bool matchesLiveNote(const NoteRecord &kept) const;
    std::expected<QUuid, RecentlyDeletedError>
    restorePackage(const QUuid &id, DeletedNotePackage package, const QUuid &restoredID);
    std::expected<void, QString> removePackage(const QUuid &id) const;
    // Fills in the entry while it writes the package's files.
    std::expected<void, RecentlyDeletedError>
    writePackage(const NoteRecord &note, const QString &temporary, DeletedNoteEntry &entry);
    void startSafeTextRepair(QHash<QUuid, DeletedNoteEntry> candidates);
    void cancelSafeTextRepair();
    // Takes the rewritten entries that still describe the listed deletion, and writes the
    // index once.
    void finishSafeTextRepair(const QHash<QUuid, DeletedNoteEntry> &candidates,
                              const QHash<QUuid, DeletedNoteEntry> &repaired,
                              const QSet<QUuid> &written);
    void scheduleExpiryTick();

    NoteStore &m_store;
    Scheduler &m_scheduler;
    QString m_root;
    QList<DeletedNoteEntry> m_entries;
    bool m_isSafeTextRepairPending = false;
    bool m_hasUnreadablePackages = false;
    bool m_isBootstrapped = false;
    ScheduledWork m_expiryTick;
    SafeTextRepair *m_repair = nullptr; // a child; deleting it cancels the run
    TreeRemover m_removeTree;
};
