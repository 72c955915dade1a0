#pragma once

#include "model/note/record/NoteRecord.h"
#include "model/preferences/AppPreferences.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/files/RememberedFileBytes.h"
#include "platform/time/Debouncer.h"
#include "platform/time/ScheduledWork.h"
#include "store/StoreEnvironment.h"
#include "store/attachments/AttachmentFiles.h"
#include "store/attachments/AttachmentPurgeQueue.h"
#include "store/attachments/NoteAttachments.h"
#include "store/cloud/CloudPendingWork.h"
#include "store/cloud/FetchedNoteRules.h"
#include "store/cloud/SyncBookkeeping.h"
#include "store/deleted/RestoreDeletedNoteError.h"
#include "store/files/NoteStorage.h"
#include "store/files/NotesFile.h"
#include "store/files/NotesSavePipeline.h"
#include "store/files/StorePaths.h"
#include "store/sidecars/RedactionScanCache.h"
#include "store/sidecars/RichTextSidecars.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <map>
#include <memory>
#include <optional>

class CloudSyncLink;
class ConflictCopyNoticesLink;
class FetchedChangeServices;
class NoteCrypto;
class NotesFileWriter;
class RecentlyDeletedLink;
class SearchIndexLink;
class DesktopSearchItems;
class Trash;
struct Rect;
struct DefaultFloatingObjectSet;
struct DeletedNoteEntry;
struct DeletedNotePresentation;
struct FileAttachment;
struct FloatingImage;
struct LockedNoteCloudPreparation;
struct LockedNotePayload;
struct NoteFolder;
struct NotePaletteSnapshot;

// The one owner of every note record and of the preferences record. It loads them from the
// data folder at start-up (quarantining damaged files and recovering from the recovery copy
// or dated backups), publishes every change, and saves through a debounced pipeline whose
// writes run on the serial queue "com.mirvo.notesSave". A note changes only through
// updateNote. Everything here runs on the main thread.
class NoteStore : public QObject, private NotesSaveClient
{
    Q_OBJECT

public:
    static constexpr int notesFormatVersion = 3;
    static constexpr double saveDelaySeconds = 0.2;

    explicit NoteStore(StoreEnvironment environment, QObject *parent = nullptr);
    // Waits for a write in flight; nothing is flushed (the quit path flushes first).
    ~NoteStore() override;

    // The start-up steps: data folder, launch backups, preferences, notes and their
    // fix-ups. Separate from construction so the UI can connect its signals first.
    void start();

    const StorePaths &paths() const { return m_paths; }

    // Records.
    const QList<NoteRecord> &notes() const { return m_notes; }
    // Replaces every record: publishes, marks the index stale, prunes conflict notices.
    void setNotes(QList<NoteRecord> notes);
    const AppPreferences &preferences() const { return m_preferences; }
    // The desktop search index the notes go into.
    SearchIndexLink &searchIndex() const;
    // Stamps and marks synchronised fields, arms the preferences save, publishes.
    void setPreferences(AppPreferences preferences);

    std::optional<NoteRecord> noteByID(const QUuid &id);
    bool noteExists(const QUuid &id) { return noteByID(id).has_value(); }
    Date lastViewedAt(const QUuid &id);
    // The single entry for changing one note: `mutation` edits a copy, and the store decides
    // what changed (content is stamped and marked for sync; placement is only saved).
    void updateNote(const QUuid &id, bool countsAsContentEdit,
                    const std::function<void(NoteRecord &)> &mutation);
    // A content edit the editor already held back until typing paused for `quiet`: the save
    // waits only for the rest of its delay, so the two waits for one pause do not add up.
    void updateNoteAfterTypingPause(const QUuid &id, Clock::Duration quiet,
                                    const std::function<void(NoteRecord &)> &mutation);
    void updateNote(const QUuid &id, const std::function<void(NoteRecord &)> &mutation)
    {
        updateNote(id, true, mutation);
    }
    // The ready-made edits of opening and closing a note window.
    static void markOpen(NoteRecord &record) { record.isOpen = true; }
    static void markClosed(NoteRecord &record) { record.isOpen = false; }
    void recordLastViewed(const QUuid &id);
    void bumpContentRevision(const QUuid &id);
    quint64 contentRevision(const QUuid &id) const { return m_noteContentRevisions.value(id); }
    // Stores window frames collected by the window manager: placement, never content.
    void applyWindowFrames(const QHash<QUuid, Rect> &frames);

    // New notes.
    QList<NoteRecord> openNotes() const;
    // Whether a new note is stored as open: made for a window, or only as a card the user may
    // open later (the library, the Full Picture).
    enum class NewNoteWindow { opens, staysClosed };
    // A note at `frame` with the preferences' defaults. Refused in read-only mode: the
    // record is then returned but not stored.
    NoteRecord createNote(const Rect &frame, NewNoteWindow window = NewNoteWindow::opens);
    // Stores a record built elsewhere (a duplicate, an import), repaired as a loaded one.
    void insertNote(NoteRecord record);
    // True (with one alert at a time) when no note may be added.
    bool refuseWriteIfReadOnly();
    QString nextUntitledTitle() const;
    // The preferences as a new note of `color` gets them: that colour, not random, and its
    // opacities (a theme's own, with no custom text colour), marked chosen.
    static AppPreferences preferencesForDefaultColor(const AppPreferences &preferences,
                                                     StickyColor color);
    void applyDefaultTitleOptions(const QUuid &id);
    void setDefaultFloatingImages(const QList<FloatingImage> &images);
    void setDefaultFloatingObjects(const DefaultFloatingObjectSet &objects);
    void registerAttachmentsOfNote(const NoteRecord &record);
    static QSet<QUuid> attachmentIDsOfNote(const NoteRecord &record);

    // Rich text kept in sidecar files (NoteStore+Sidecars.cpp). A record may hold no rich
    // text while its sidecar does: ensureRichTextLoaded before a note is shown or written
    // into (locking included), materializedRecord for a full copy.
    void flushRTFDSidecars();
    // Brings the sidecars in line with the notes of one written notes file.
    void flushRTFDSidecars(const QList<NoteRecord> &writtenNotes, const QSet<QUuid> &dirtyIDs,
                           const QSet<QUuid> &deletedIDs);
    bool sidecarHoldsBytes(const QByteArray &data, const QUuid &id) const;
    bool removeRTFDSidecar(const QUuid &id);
    std::optional<QByteArray> loadRTFDSidecarData(const QUuid &id) const;
    NoteRecord materializedRecord(const NoteRecord &record) const;
    std::optional<QByteArray> readRTFDSidecar(const NoteRecord &record) const;
    void ensureRichTextLoaded(const QUuid &id);
    // Gives the bytes released.
    qint64 dropInMemoryRichText(const QSet<QUuid> &ids, bool includingOpenNotes);
    void reconcileRTFDSidecarsAtLaunch();
    StoreResult<qint64> writeRichTextFile(const NoteRecord &record,
                                          const QString &destination) const;

    // Attachment files (NoteStore+Attachments.cpp). Every removal is refused while some
    // reference is unknown or ownership is uncertain, and goes to the Trash first.
    static QString sanitizedFileExtension(QStringView extension);
    QSet<QUuid> allReferencedAttachmentIDs() const;
    bool attachmentReferencesAreOpaque() const;
    int sweepOrphanAttachments();
    void removeAttachmentFile(const QUuid &id, const QString &fileExtension);
    void removeAttachmentFilesWithIDPrefix(const QUuid &id);
    // After Recently Deleted removed an entry for good.
    void purgeFilesOfDeletedEntry(const DeletedNoteEntry &entry);
    AttachmentStorageSummary attachmentStorageSummary() const;
    // What sweepOrphanAttachments would move now.
    AttachmentSweepFigures sweepableAttachments() const;
    void markMissingAttachmentFilesDirty(const QSet<QUuid> &noteIDs);
    // The attachments those notes point at whose files are not in the attachments folder.
    QSet<QUuid> missingAttachmentFiles(const QSet<QUuid> &noteIDs) const;
    QHash<QUuid, QString> attachmentFileExtensionsOnDisk(const QSet<QUuid> &ids) const;
    AttachmentPurgeQueue &attachmentPurgeQueue() { return m_attachmentPurgeQueue; }
    // Removes the deferred files that nothing refers to any more: one note's when its window
    // goes, all of them at the end of the process.
    void purgeDeferredAttachments(const std::optional<QUuid> &noteID = std::nullopt);
    QSet<QUuid> &unclaimedCloudAttachmentIDs() { return m_unclaimedCloudAttachmentIDs; }

    // Storage footprint (NoteStore+Storage.cpp): the note's measured objects and attachment
    // files, cached per note while its key stays equal.
    qint64 storageFootprintBytes(const NoteRecord &record);

    // Folder membership and saved note orders (NoteStore+FolderMembership.cpp). Without a
    // folder the unfiled notes are meant.
    QList<NoteRecord> notesInFolder(const std::optional<QUuid> &folderID) const;
    qsizetype noteCountInFolder(const std::optional<QUuid> &folderID) const;
    std::map<std::optional<QUuid>, qsizetype> folderNoteCounts() const;
    QSet<QUuid> addNotesToFolder(const QList<QUuid> &noteIDs, const QUuid &folderID);
    QSet<QUuid> removeNotesFromFolder(const QList<QUuid> &noteIDs, const QUuid &folderID);
    QSet<QUuid> removeNotesFromAllFolders(const QList<QUuid> &noteIDs);
    // Stores a list in which `changedIDs` were changed: marks, publishes once, saves.
    QSet<QUuid> commitChangedNotes(QList<NoteRecord> notes, const QSet<QUuid> &changedIDs);
    void pruneFolderNoteOrders();

    // Folders (NoteStore+Folders.cpp). Changes that change nothing publish nothing.
    std::optional<NoteFolder> folderByID(const QUuid &id) const;
    NoteFolder createFolder(const QString &name, const std::optional<QString> &colorHex);
    void renameFolder(const QUuid &id, const QString &name);
    void setFolderColor(const QUuid &id, const std::optional<QString> &colorHex);
    void setFolderGlyphEmoji(const QUuid &id, const std::optional<QString> &glyph);
    void setFolderPinned(const QUuid &id, bool pinned);
    void moveFolder(const QUuid &id, const std::optional<QUuid> &beforeID);
    // The folder's notes stay, unfiled from it. The ids are taken by value: a caller may name
    // them from the folders these replace.
    void deleteFolder(QUuid id);
    QSet<QUuid> mergeFolder(QUuid sourceID, QUuid destinationID);

    // Several notes at once (NoteStore+Favorites.cpp): each changed note is stamped, marked
    // and published in one go; gives the notes that changed. Colour changes and their undo
    // pass their own mutation.
    QSet<QUuid> updateNotes(const QList<QUuid> &noteIDs,
                            const std::function<void(NoteRecord &)> &mutation);
    QSet<QUuid> setPinned(const QList<QUuid> &noteIDs, bool pinned);
    // One colour for several notes, and its undo (NoteStore+Colors.cpp).
    QSet<QUuid> applyColorToNotes(const QList<QUuid> &noteIDs, StickyColor color);
    QSet<QUuid> restorePaletteSnapshots(const QList<QUuid> &noteIDs,
                                        const QHash<QUuid, NotePaletteSnapshot> &snapshots);

    // Per-note title options kept in the preferences (NoteStore+TitleOptions.cpp).
    void setTitleVisible(const QUuid &id, bool visible);
    void setTitleDividerHidden(const QUuid &id, bool hidden);
    void setTitleAlwaysShown(const QUuid &id, bool alwaysShown);
    TitleAlignment titleAlignment(const QUuid &id) const;
    void setTitleAlignment(const QUuid &id, TitleAlignment alignment);
    bool usesRainbowTitle(const QUuid &id);
    CloseButtonXStyle defaultCloseButtonXStyle(const QUuid &id);
    void setCloseButtonXStyle(const QUuid &id, const std::optional<CloseButtonXStyle> &style);

    // Deletion, restore and reset (NoteStore+Deletion.cpp). A note worth keeping goes to
    // Recently Deleted before deleteNote; its files stay until nothing refers to them.
    void deleteNote(const QUuid &id, bool keepLockedNoteKey);
    std::expected<void, RestoreDeletedNoteError>
    restoreDeletedNote(NoteRecord record, const DeletedNotePresentation &presentation,
                       const std::optional<QString> &richTextFile);
    void applyDeletedNotePresentation(const DeletedNotePresentation &presentation, const QUuid &id);
    void resetAllLocalData();
    static NoteAttachments::Changes attachmentIDChanges(const NoteRecord &old,
                                                        const NoteRecord &updated);

    // What Recently Deleted keeps of deleted notes (NoteStore+RecentlyDeleted.cpp): the
    // attachment files its entries use count as referenced, and while some entry may use files
    // it cannot name no orphan is swept.
    void setRecentlyDeletedAttachmentProtection(QSet<QUuid> ids, bool hasOpaqueReferences);
    const QSet<QUuid> &recentlyDeletedAttachmentIDs() const
    {
        return m_recentlyDeletedAttachmentIDs;
    }
    bool hasOpaqueRecentlyDeletedAttachmentReferences() const
    {
        return m_hasOpaqueRecentlyDeletedAttachmentReferences;
    }
    // Seals locked bodies when a record is written elsewhere; nothing without one.
    NoteCrypto *crypto() const { return m_env.crypto; }
    // None in a process without sync; the engine is made after the store and attached.
    CloudSyncLink *cloudSync() const { return m_env.cloudSync; }
    void setCloudSync(CloudSyncLink *link) { m_env.cloudSync = link; }
    bool isCloudSyncAvailable() const;
    bool isCloudSyncStarted() const;
    ConflictCopyNoticesLink &conflictCopyNotices() const { return *m_env.conflictCopyNotices; }
    void presentSaveFailureAlert(const QString &errorDescription);

    // Duplication and inline file chips (NoteStore+Duplication.cpp).
    // The inserted copy, or nothing (with the files it made removed and an alert) on failure.
    std::optional<NoteRecord> duplicateNote(const NoteRecord &source);
    void setFileAttachments(const QUuid &id, const QList<FileAttachment> &attachments);

    // Locked bodies (NoteStore+Locking.cpp): the opened body of a locked note in memory, and
    // the freshly sealed one stored with the body emptied again.
    void applyUnlockedBody(const QUuid &id, const LockedNotePayload &payload);
    void storeSealedBody(const QUuid &id, const QByteArray &sealedPayload);
    // A note just locked: its sealed record replaces the plain one in the recovery copy and the
    // dated backups. To be called once the sealed note is saved, since each save first copies
    // the previous notes file to the recovery copy.
    void sealNoteInOlderCopies(const QUuid &id);

    // Body text with blacked-out passages masked (NoteStore+Redaction.cpp): nothing means the
    // record's own text may be shown. A pass over many notes that writes nothing meanwhile may
    // pass one listing of the rich-text folder, so that notes without a file open none.
    std::optional<QString> redactedBodyText(const NoteRecord &record,
                                            const RichTextSidecars::Listing *listing = nullptr);
    RichTextSidecars::Listing richTextListing() const { return m_sidecars.listing(); }
    QList<NoteRecord> notesForReminderScheduling();

    // What sync still owes the server, kept in its own file (NoteStore+PendingCloudWork.cpp).
    // Writes it, or removes it when nothing is pending; a failed write is retried with a
    // growing delay. An unreadable file is never replaced.
    void savePendingCloudDeletes();
    // Merges the file into memory and writes the result: true when sync may go on.
    bool loadPendingCloudDeletes();
    // The same for sync before it fetches or reconciles: writing the file back asks for no push.
    bool restorePendingCloudDeletes();
    bool cloudPendingDeletesSaveFailed() const { return m_cloudPendingDeletesSaveFailed; }
    bool cloudPendingDeletesReadFailed() const { return m_cloudPendingDeletesReadFailed; }
    const std::optional<QString> &cloudPendingAccountRecordName() const
    {
        return m_cloudPendingAccountRecordName;
    }
    const QMap<QString, CloudDeletionIntent> &archivedCloudDeletions() const
    {
        return m_archivedCloudDeletions;
    }
    int cloudMetadataRetryAttempt() const { return m_cloudMetadataRetryAttempt; }
    bool isCloudMetadataRetryArmed() const { return m_pendingCloudMetadataRetry.isPending(); }

    // Bookkeeping around a cloud push (NoteStore+CloudBookkeeping.cpp).
    // Attachments a note or a preference default still refers to are not deleted from the
    // cloud.
    void cancelDeletionOfReferencedAttachments();
    // The saves and deletions the server confirmed, then the pending work is written.
    void acknowledgeCloudPush(const QSet<QUuid> &savedNoteIDs, const QSet<QUuid> &deletedNoteIDs,
                              const QSet<QUuid> &savedAttachmentIDs,
                              const QSet<QUuid> &deletedAttachmentIDs,
                              const QSet<QUuid> &savedFolderIDs,
                              const QSet<QUuid> &deletedFolderIDs);
    void acknowledgeCloudPreferencesPush();
    // Before a push saves: every pending write of notes, preferences and pending cloud work is
    // on disk; false when any of it failed.
    bool prepareForCloudSave();
    // Marks records the server lacks for the next push.
    void markForCloudUpload(const QSet<QUuid> &noteIDs, const QSet<QUuid> &attachmentIDs,
                            const QSet<QUuid> &folderIDs, bool preferences);
    // Adds notes deleted here whose deletion the server has not heard of; saves the pending
    // deletions when that changed them.
    void addPendingCloudNoteDeletions(const QSet<QUuid> &noteIDs);
    // A local note the cloud reports deleted is pushed again, with its attachments.
    void keepNoteAgainstCloudDeletion(const NoteRecord &record, QSet<QUuid> &keptIDs);
    // Removes the files that exist; failures are ignored.
    static void removeFilesIfPresent(const QStringList &paths);

    // Cloud changes coming in (NoteStore+CloudApply.cpp, +ConflictCopies.cpp): each fetched
    // note is kept, pushed again, taken, or taken with the local version kept as a conflict
    // copy. Nothing done meanwhile is pushed back. `baselines` holds, per note, the
    // modification time last exchanged with the cloud.
    FetchedNoteVerdict classifyFetchedNote(const NoteRecord &local, const NoteRecord &remote,
                                           std::optional<Date> baseline) const;
    // Gives the notes whose fetched version is now the local one.
    QSet<QUuid> applyFetchedNotes(const QList<NoteRecord> &records,
                                  const QHash<QUuid, Date> &baselines);
    // The fetched record with what only this machine keeps: placement, window flags, mind-map
    // views, reminder firings and, for an unchanged sealed body, the opened state.
    NoteRecord mergedFetchedRecord(const NoteRecord &remote, const NoteRecord &local);
    // After a pull, the notes here whose "Untitled" title clashes with one the pull brought to
    // `arrived` and that must take another (UntitledTitleClashes).
    QList<QUuid> untitledClashesToRenumber(const QSet<QUuid> &arrived) const;
    // Gives the note the next free "Untitled" title, as an edit that syncs.
    void giveNextUntitledTitle(const QUuid &id);
    // After a batch: true when everything it changed is on disk.
    bool commitCloudApply();
    // The new copy's identifier; nothing when no copy could be made (nothing then changed).
    std::optional<QUuid> preserveConflictCopy(const NoteRecord &local);
    // False when no copy could be made: the local version then stands and is pushed.
    bool resolveConflictKeepingCopy(const QUuid &id, const NoteRecord &remote);

    // Full copies of the data before the cloud first changes it (NoteStore+PreCloudBackups.cpp).
    // `flushLiveEdits` writes every open editor and the store; false stops the backup.
    bool makePreCloudEnableBackup(const std::function<bool()> &flushLiveEdits);
    bool ensurePreCloudBackupCoverage();
    // A note just locked (here or elsewhere): its plain body leaves every such backup.
    void scrubLockedNoteFromPreCloudBackups(const QUuid &id);

    // Changes fetched from the cloud (NoteStore+CloudDeletions.cpp, +FetchedFolders.cpp,
    // +FetchedPreferences.cpp, +FetchedAttachments.cpp). What they change is saved but neither
    // stamped nor pushed back. `baselines` maps a note to the modification date last exchanged
    // with the cloud.
    // Removes the notes deleted elsewhere, after keeping each in Recently Deleted or as a
    // conflict copy; notes never synced from here stay and are pushed again. Gives the removed.
    QSet<QUuid> applyCloudDeletions(const QSet<QUuid> &noteIDs, const QHash<QUuid, Date> &baselines,
                                    bool clearPendingDeletions, FetchedChangeServices &services);
    static QList<QUuid> lockedSidecarAttachmentIDs(const NoteRecord &record);
    void applyFetchedFolders(const QList<NoteFolder> &folders);
    // True when the local folder may replace the server's; else the server's is taken.
    bool resolveFolderConflict(const NoteFolder &local, const NoteFolder &server);
    // Before the initial seed only deletions of folders the cloud knew apply.
    void applyRemoteFolderDeletions(const QSet<QUuid> &folderIDs, bool initialSeedDone,
                                    const QSet<QUuid> &knownFolderIDs);
    void removeFoldersDeletedInCloud(const QSet<QUuid> &folderIDs);
    void removeDeletedFolderIDsFromNotes(const QSet<QUuid> &folderIDs);
    void applyFetchedPreferences(const AppPreferences &remote);
    // True when the attachment is in place or may be ignored. Only a regular file inside
    // `stagingFolder` within the size limit of its extension is taken.
    bool adoptCloudAttachment(const QUuid &id, const QString &fileExtension,
                              const std::optional<QString> &downloadedFile,
                              const QString &stagingFolder);
    void removeCloudDeletedAttachment(const QUuid &id);

    // Account switch and enabling sync (NoteStore+AccountSwitch.cpp,
    // +LockedCloudPreparation.cpp). Both are true only when the result is safely on disk.
    // The deletions owed to the old account are set aside and those owed to the new one return.
    bool switchPendingCloudWork(const QString &accountRecordName,
                                const std::optional<QString> &fallbackPreviousName);
    bool applyLockedNoteCloudPreparations(const QList<LockedNoteCloudPreparation> &preparations);

    // Saving.
    void saveNotesNow();
    void savePreferencesNow();
    // Writes whatever is pending or failed and waits for the save queue; false when any
    // save state of the store is failed afterwards.
    bool flushPendingSaves();
    // Stops every store write until the process restarts (a data import).
    void suspendSaves();
    // Before the data folder is replaced: our items leave the system search index (so the next
    // launch indexes the new data afresh) and sync stops.
    void withdrawFromIndexAndSync();

    // State.
    bool savesSuspended() const { return m_savesSuspended; }
    bool isReadOnlyForNewerFormat() const { return m_isReadOnlyForNewerFormat; }
    bool isDataFolderUnavailable() const { return m_dataFolderUnavailable; }
    bool notesSaveFailed() const { return m_notesSave.lastSaveFailed(); }
    bool preferencesSaveFailed() const { return m_preferencesSaveFailed; }
    bool attachmentOwnershipIsUncertain() const { return m_attachmentOwnershipIsUncertain; }
    bool primaryQuarantineFailed() const { return m_primaryQuarantineFailed; }
    bool isSaveArmed() const { return m_pendingNotesSave.isPending(); }
    bool isWritingNotes() const { return m_notesSave.isWriting(); }
    bool isPreferencesSaveArmed() const { return m_pendingPreferencesSave.isPending(); }
    const SyncBookkeeping &syncBookkeeping() const { return m_sync; }
    bool cloudPendingDeletesNeedSave() const { return m_cloudPendingDeletesNeedSave; }
    // Off while anything waits to be written (the process must not be ended silently).
    bool suddenTerminationAllowed() const { return m_suddenTerminationGranted; }
    void setLaunchVisibilityNeedsQuitFlow(bool needed);
    void setCloudBaselineSaveFailed(bool failed);

Q_SIGNALS:
    void notesChanged();
    void preferencesChanged(const AppPreferences &preferences);
    void alertRequested(const AlertRequest &alert);
    void suddenTerminationAllowedChanged(bool allowed);
    void foldersChanged();
    void folderDeleted(const QUuid &id);
    // A locked note's fetched body differs from the one opened here: it must be unlocked again.
    void noteUnlockRevoked(const QUuid &id);
    void notesDeletedFromCloud(const QSet<QUuid> &ids);
    // A write of the notes file ended (a follow-up may have started: see isWritingNotes).
    void notesWriteEnded();

private:
    // NotesSaveClient.
    bool savesAreSuspended() const override { return m_savesSuspended; }
    WriteJob takeNotesWriteJob(quint64 generation) override;
    void notesWriteSucceeded(quint64 generation) override;
    void notesWriteFailed(const std::optional<StoreError> &error) override;
    void notesWriteOutcomeApplied() override;
    void notesWriteFinished() override;
    void saveStateChanged() override { updateSuddenTermination(); }

    // Start-up.
    bool prepareDataFolder();
    void makeLaunchBackups();
    void loadPreferences();
    void loadNotes(NotesFile::ReadResult primary);
    void inferClickerHapticsPreference();
    void pruneDeadNoteIDsFromPreferences();
    void readRecentlyDeletedReferences();

    // Loading.
    void publishLoaded(QList<NoteRecord> records, bool fromPrimary);
    void loadFromRecoveryAfterUnreadablePrimary(const std::optional<QString> &quarantined);
    void loadFromRecoveryAfterMissingPrimary();
    void recoverNotesFromDatedBackups(const std::optional<QString> &quarantined);
    void enterReadOnlyMode(int versionFound);
    std::optional<QString> quarantine(const QString &path) const;
    void markLocalStoreReplacementPending();
    // Our items and the index version go, so the next launch indexes everything afresh.
    void forgetSearchIndex();
    void postAlert(AlertRequest alert);

    // Changes.
    void rebuildNoteIndex() const;
    void preferencesDidChange(const AppPreferences &old);
    // A guarded assignment: nothing stamped, marked, saved or published.
    void assignPreferencesQuietly(AppPreferences preferences);
    void setDeletedNoteIDs(QSet<QUuid> ids);
    void setDeletedAttachmentIDs(QSet<QUuid> ids);
    void setDeletedFolderIDs(QSet<QUuid> ids);
    void deletedSetChanged();
    void pruneConflictCopyNotices();
    void scheduleNotesSave();
    // No other note was viewed or edited at or after the note's own view date.
    bool viewedAfterEveryOtherNote(const QUuid &id) const;
    void requestCloudPushPass();
    void updateSuddenTermination();
    bool hasEnabledReminder() const;
    Date now() const;

    // Sidecars and attachments.
    void releaseInMemoryRichTextAtLaunch();
    void scheduleLaunchSidecarCheck();
    void applyMaterializedRichText(QByteArray data, qsizetype index);
    AttachmentReferences attachmentReferences() const;
    bool pendingCloudWorkIsSettled() const;

    void scheduleCloudMetadataRetry();

    // Cloud changes coming in.
    void revokeUnlock(const QUuid &id);
    void replaceNoteAt(qsizetype position, NoteRecord record);

    // Folders.
    void commitFolder(const NoteFolder &folder);
    void foldersDidChange();
    QSet<QUuid> fileNotes(const QList<QUuid> &noteIDs,
                          const std::function<bool(QSet<QUuid> &folderIDs)> &change);

    // Creation.
    std::pair<StickyColor, bool> nextDefaultColor();
    void applyDefaultImages(const QUuid &id);
    void applyDefaultObjects(const QUuid &id);
    qsizetype positionOf(const QUuid &id) const;
    QString attachmentPath(const QUuid &id, const QString &fileExtension) const;

    StoreEnvironment m_env;
    std::unique_ptr<NotesFileWriter> m_ownedWriter;
    std::unique_ptr<DesktopSearchItems> m_ownedSearchItems;
    std::unique_ptr<SearchIndexLink> m_ownedSearchIndex;
    std::unique_ptr<ConflictCopyNoticesLink> m_ownedConflictCopyNotices;
    std::unique_ptr<RecentlyDeletedLink> m_ownedRecentlyDeleted;
    StorePaths m_paths;

    QList<NoteRecord> m_notes;
    // Positions by identifier, rebuilt on the next look-up after the list itself changed.
    mutable QHash<QUuid, qsizetype> m_noteIndexByID;
    mutable bool m_noteIndexDirty = true;
    QHash<QUuid, Date> m_liveLastViewed;
    AppPreferences m_preferences;

    bool m_savesSuspended = false;
    bool m_dataFolderUnavailable = false;
    bool m_isReadOnlyForNewerFormat = false;
    bool m_isPresentingReadOnlyRefusal = false;
    bool m_primaryQuarantineFailed = false;
    bool m_attachmentOwnershipIsUncertain = false;
    bool m_preferencesSaveFailed = false;
    bool m_preferencesLackedClickerHapticsKey = false;
    bool m_cloudPendingDeletesSaveFailed = false;
    bool m_cloudPendingDeletesReadFailed = false;
    bool m_cloudPendingDeletesNeedSave = false;
    bool m_cloudBaselineSaveFailed = false;
    bool m_suppressSyncPush = false;
    bool m_isBumpingTimestamp = false;
    bool m_suddenTerminationGranted = true;
    bool m_launchVisibilityNeedsQuitFlow = false;

    SyncBookkeeping m_sync;
    QHash<QUuid, quint64> m_noteContentRevisions;
    QSet<QUuid> m_recentlyDeletedAttachmentIDs;
    bool m_hasOpaqueRecentlyDeletedAttachmentReferences = false;
    std::optional<StickyColor> m_lastRandomDefaultColor;

    RichTextSidecars m_sidecars;
    Trash *m_trash = nullptr;
    AttachmentPurgeQueue m_attachmentPurgeQueue;
    QSet<QUuid> m_unclaimedCloudAttachmentIDs;
    std::optional<QString> m_cloudPendingAccountRecordName;
    QMap<QString, CloudDeletionIntent> m_archivedCloudDeletions;
    // Until the file was read, memory may lack what it holds.
    bool m_cloudPendingWorkWasRead = false;
    // What its file holds, as last read or written (empty: no file).
    RememberedFileBytes m_cloudPendingWorkStored;
    ScheduledWork m_pendingCloudMetadataRetry;
    int m_cloudMetadataRetryAttempt = 0;
    RedactionScanCache m_redactionScanCache;
    QHash<QUuid, std::pair<NoteStorage::FootprintKey, qint64>> m_footprintCache;

    NotesSavePipeline m_notesSave;
    // What each write in flight wrote, so that its sidecars follow that notes file and not
    // the records as they are when it comes back.
    struct NotesWriteSnapshot
    {
        QList<NoteRecord> notes;
        QSet<QUuid> sidecarDirtyIDs;
        QSet<QUuid> sidecarDeletedIDs;
    };
    std::map<quint64, NotesWriteSnapshot> m_notesWritesInFlight;
    Debouncer m_pendingNotesSave;
    // What the next arming of the notes save may count as already waited.
    Clock::Duration m_notesSaveWaitCredit = Clock::Duration::zero();
    Debouncer m_pendingPreferencesSave;
};
