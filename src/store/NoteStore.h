#pragma once

#include "model/AppPreferences.h"
#include "model/NoteRecord.h"
#include "platform/AlertRequest.h"
#include "platform/Debouncer.h"
#include "store/NotesFile.h"
#include "store/NotesSavePipeline.h"
#include "store/StoreEnvironment.h"
#include "store/StorePaths.h"
#include "store/SyncBookkeeping.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <memory>
#include <optional>

class CloudSyncLink;
class ConflictCopyNoticesLink;
class NotesFileWriter;
class RecentlyDeletedLink;
class SearchIndexLink;
struct Rect;
struct DefaultFloatingObjectSet;
struct FloatingImage;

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
    // Stamps and marks synchronised fields, arms the preferences save, publishes.
    void setPreferences(AppPreferences preferences);

    std::optional<NoteRecord> noteByID(const QUuid &id);
    bool noteExists(const QUuid &id) { return noteByID(id).has_value(); }
    Date lastViewedAt(const QUuid &id);
    // The single entry for changing one note: `mutation` edits a copy, and the store decides
    // what changed (content is stamped and marked for sync; placement is only saved).
    void updateNote(const QUuid &id, bool countsAsContentEdit,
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
    // A note at `frame` with the preferences' defaults. Refused in read-only mode: the
    // record is then returned but not stored.
    NoteRecord createNote(const Rect &frame);
    // Stores a record built elsewhere (a duplicate, an import), repaired as a loaded one.
    void insertNote(NoteRecord record);
    // True (with one alert at a time) when no note may be added.
    bool refuseWriteIfReadOnly();
    QString nextUntitledTitle() const;
    void applyDefaultTitleOptions(const QUuid &id);
    void setDefaultFloatingImages(const QList<FloatingImage> &images);
    void setDefaultFloatingObjects(const DefaultFloatingObjectSet &objects);
    void registerAttachmentsOfNote(const NoteRecord &record);
    static QSet<QUuid> attachmentIDsOfNote(const NoteRecord &record);

    // Saving.
    void saveNotesNow();
    void savePreferencesNow();
    // Writes whatever is pending or failed and waits for the save queue; false when any
    // save state of the store is failed afterwards.
    bool flushPendingSaves();
    // Stops every store write until the process restarts (a data import).
    void suspendSaves();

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

private:
    // NotesSaveClient.
    bool savesAreSuspended() const override { return m_savesSuspended; }
    WriteJob takeNotesWriteJob() override;
    void notesWriteSucceeded() override;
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
    void postAlert(AlertRequest alert);

    // Changes.
    void rebuildNoteIndex();
    void preferencesDidChange(const AppPreferences &old);
    // A guarded assignment: nothing stamped, marked, saved or published.
    void assignPreferencesQuietly(AppPreferences preferences);
    void setDeletedNoteIDs(QSet<QUuid> ids);
    void setDeletedAttachmentIDs(QSet<QUuid> ids);
    void deletedSetChanged();
    void pruneConflictCopyNotices();
    void scheduleNotesSave();
    void requestCloudPushPass();
    void updateSuddenTermination();
    bool hasEnabledReminder() const;
    Date now() const;

    // Creation.
    std::pair<StickyColor, bool> nextDefaultColor();
    void applyDefaultImages(const QUuid &id);
    void applyDefaultObjects(const QUuid &id);
    qsizetype positionOf(const QUuid &id) const;
    QString attachmentPath(const QUuid &id, const QString &fileExtension) const;

    StoreEnvironment m_env;
    std::unique_ptr<NotesFileWriter> m_ownedWriter;
    std::unique_ptr<CloudSyncLink> m_ownedCloudSync;
    std::unique_ptr<SearchIndexLink> m_ownedSearchIndex;
    std::unique_ptr<ConflictCopyNoticesLink> m_ownedConflictCopyNotices;
    std::unique_ptr<RecentlyDeletedLink> m_ownedRecentlyDeleted;
    StorePaths m_paths;

    QList<NoteRecord> m_notes;
    QHash<QUuid, qsizetype> m_noteIndexByID;
    bool m_noteIndexDirty = true;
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

    NotesSavePipeline m_notesSave;
    Debouncer m_pendingNotesSave;
    Debouncer m_pendingPreferencesSave;
};
