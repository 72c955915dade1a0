/*
 * Startup loading turns the result of reading the primary notes file into the published list,
 * falling back to the recovery file and then to the newest readable dated backup. Lists read from
 * any of these pass through publishLoaded, which repairs and migrates them before setNotes. A file
 * in a newer format ends the search at once and puts the store in read-only mode. Unreadable files
 * are moved aside before a recovered list is saved, and the user is alerted when the primary could
 * not be read.
 */
#include "store/NoteStore.h"

#include "model/values/Logging.h"
#include "platform/files/FileQuarantine.h"
#include "store/NoteRepair.h"
#include "store/StoreAlerts.h"
#include "store/cloud/LocalStoreReplacement.h"
#include "store/sidecars/RichTextMigrations.h"

#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <cmath>

using Kind = NotesFile::ReadResult::Kind;

void NoteStore::loadNotes(NotesFile::ReadResult primary)
{
    switch (primary.kind) {
    case Kind::Decoded: {
        // Kept for comparison, as the list itself is moved into publishLoaded. A difference
        // afterwards means repair or migration changed something and the file needs saving.
        const QList<NoteRecord> decoded = primary.notes;
        publishLoaded(std::move(primary.notes), /*fromPrimary=*/true);
        if (m_notes == decoded)
            return; // a clean file is never rewritten
        // If the file held notes and none are left after loading, the save is skipped and the file
        // on disk keeps its notes. A file that was empty to begin with does not count.
        if (!decoded.isEmpty() && m_notes.isEmpty()) {
            qCCritical(lcSaveLoad).noquote()
                << QStringLiteral("Migration would wipe %1 notes to empty; refusing save")
                       .arg(decoded.size());
            return;
        }
        saveNotesNow();
        return;
    }
    case Kind::NewerFormat:
        enterReadOnlyMode(primary.versionFound);
        return;
    case Kind::Unreadable: {
        // Set for every result other than a decoded primary, here, for a missing file and in
        // read-only mode, because the notes that would show which attachments are in use were not
        // read from it.
        m_attachmentOwnershipIsUncertain = true;
        markLocalStoreReplacementPending();
        const std::optional<QString> quarantined = quarantine(m_paths.notes);
        qCCritical(lcSaveLoad) << "Primary decode failed; corrupt data was quarantined"
                               << privateHash(primary.error);
        loadFromRecoveryAfterUnreadablePrimary(quarantined);
        return;
    }
    case Kind::Missing:
        m_attachmentOwnershipIsUncertain = true;
        loadFromRecoveryAfterMissingPrimary();
        return;
    }
}

// The argument is where the unreadable primary was moved, or nothing if no path came back. It is
// passed on to the alerts.
void NoteStore::loadFromRecoveryAfterUnreadablePrimary(const std::optional<QString> &quarantined)
{
    NotesFile::ReadResult recovery = NotesFile::read(m_paths.notesRecovery);
    switch (recovery.kind) {
    case Kind::Decoded:
        publishLoaded(std::move(recovery.notes), /*fromPrimary=*/false);
        qCCritical(lcSaveLoad).noquote()
            << QStringLiteral("Recovered %1 notes from recovery file").arg(m_notes.size());
        // Recorded before the save, which would write to the path where the unreadable primary may
        // still be.
        m_primaryQuarantineFailed = !quarantined;
        saveNotesNow();
        postAlert(StoreAlerts::notesRecoveredFromRecoveryCopy(quarantined));
        return;
    case Kind::NewerFormat:
        enterReadOnlyMode(recovery.versionFound);
        return;
    // A missing recovery file is handled like an unreadable one: with the primary already lost,
    // the dated backups are next in both cases.
    case Kind::Unreadable:
    case Kind::Missing:
        quarantine(m_paths.notesRecovery);
        qCCritical(lcSaveLoad) << "Both primary and recovery unrecoverable";
        m_primaryQuarantineFailed = !quarantined;
        recoverNotesFromDatedBackups(quarantined);
        return;
    }
}

// Without a primary file this is either a first launch or a loss. A recovery file, readable or
// not, shows that notes were stored before, and only when both files are missing does the store
// start empty without looking at backups.
void NoteStore::loadFromRecoveryAfterMissingPrimary()
{
    NotesFile::ReadResult recovery = NotesFile::read(m_paths.notesRecovery);
    switch (recovery.kind) {
    case Kind::Decoded:
        markLocalStoreReplacementPending();
        publishLoaded(std::move(recovery.notes), /*fromPrimary=*/false);
        qCCritical(lcSaveLoad).noquote()
            << QStringLiteral("Primary missing; restored %1 from recovery").arg(m_notes.size());
        saveNotesNow();
        return;
    case Kind::NewerFormat:
        enterReadOnlyMode(recovery.versionFound);
        return;
    case Kind::Unreadable: {
        markLocalStoreReplacementPending();
        const std::optional<QString> quarantined = quarantine(m_paths.notesRecovery);
        qCCritical(lcSaveLoad) << "Recovery decode failed; corrupt data was quarantined"
                               << privateHash(recovery.error);
        // The path handed on here is that of the recovery file, since there was no primary to move
        // aside.
        recoverNotesFromDatedBackups(quarantined);
        return;
    }
    case Kind::Missing:
        // A first launch: nothing to read, nothing written, no alert.
        markLocalStoreReplacementPending();
        setNotes({});
        return;
    }
}

void NoteStore::recoverNotesFromDatedBackups(const std::optional<QString> &quarantined)
{
    std::optional<NotesFile::Backup> backup = NotesFile::newestReadableBackup(m_paths.backups);
    if (!backup) {
        // Nothing is saved, so the store files stay as the quarantine left them.
        setNotes({});
        postAlert(StoreAlerts::notesNotRecovered(quarantined));
        return;
    }
    publishLoaded(std::move(backup->notes), /*fromPrimary=*/false);
    const QFileInfo backupFile(backup->path);
    qCCritical(lcSaveLoad).noquote() << QStringLiteral("Recovered %1 notes from %2")
                                            .arg(m_notes.size())
                                            .arg(backupFile.fileName());
    saveNotesNow();
    postAlert(StoreAlerts::notesRecoveredFromDatedBackup(quarantined, backup->path,
                                                         backupFile.lastModified()));
}

// The steps depend on their order: repeated identifiers are repaired before images are moved to
// sidecars, and the finished list is published last. Only a list from the primary file goes
// through the version 1 rich text backup and drop.
void NoteStore::publishLoaded(QList<NoteRecord> records, bool fromPrimary)
{
    // This has to run before dropV1RichText below, which removes what the backup is meant to keep.
    if (fromPrimary)
        RichTextMigrations::backupBeforeV1RichTextDrop(m_paths);
    NoteRepair::DedupedNotes repaired = NoteRepair::repairedList(std::move(records));
    // A note rescued from a repeated identifier is new to sync, search and the sidecars.
    m_sync.dirtyNoteIDs.unite(repaired.reidentified);
    m_sync.spotlightDirtyNoteIDs.unite(repaired.reidentified);
    m_sync.rtfdSidecarDirtyIDs.unite(repaired.reidentified);
    QList<NoteRecord> notes =
        RichTextMigrations::moveInlineImagesToSidecars(std::move(repaired.notes), m_paths);
    if (fromPrimary)
        notes = RichTextMigrations::dropV1RichText(std::move(notes), m_paths);
    // Notes written without their rich text have it in their sidecars only.
    m_sidecars.adoptReleasedNotes(notes);
    setNotes(std::move(notes));
}

void NoteStore::enterReadOnlyMode(int versionFound)
{
    // Saving is suspended before the list is emptied, so the empty list cannot replace the newer
    // file.
    m_savesSuspended = true;
    m_isReadOnlyForNewerFormat = true;
    m_attachmentOwnershipIsUncertain = true;
    setNotes({});
    qCCritical(lcSaveLoad).noquote()
        << QStringLiteral("notes.json format v%1 is newer than supported v%2; read-only mode")
               .arg(versionFound)
               .arg(NotesFile::currentFormatVersion);
    postAlert(StoreAlerts::newerNotesFormat());
}

std::optional<QString> NoteStore::quarantine(const QString &path) const
{
    // The time is cut down to whole seconds, so 1000.9 becomes 1000.
    return FileQuarantine::moveAside(path, qint64(std::floor(now().unixSeconds())));
}

void NoteStore::markLocalStoreReplacementPending()
{
    LocalStoreReplacement::markPending(*m_env.userDefaults);
}

// A result of true means the caller must not write. The refusal is logged each time, but its alert
// is shown only if no earlier one is still open.
bool NoteStore::refuseWriteIfReadOnly()
{
    if (!m_isReadOnlyForNewerFormat && !m_dataFolderUnavailable)
        return false;
    qCCritical(lcSaveLoad) << (m_isReadOnlyForNewerFormat
                                   ? "Note write refused: read-only mode (newer notes.json format)"
                                   : "Note write refused: data folder unavailable");
    if (!m_isPresentingReadOnlyRefusal) {
        m_isPresentingReadOnlyRefusal = true;
        // Read-only mode takes precedence when the data folder is unavailable too.
        AlertRequest alert = m_isReadOnlyForNewerFormat
                                 ? StoreAlerts::readOnlyRefusal()
                                 : StoreAlerts::dataFolderUnavailable(m_paths.dataFolder);
        // The alert can be closed after the store has been destroyed. The guarded pointer is null
        // by then, and the callback does nothing.
        QPointer<NoteStore> self(this);
        alert.finished = [self](int) {
            if (self)
                self->m_isPresentingReadOnlyRefusal = false;
        };
        postAlert(std::move(alert));
    }
    return true;
}
