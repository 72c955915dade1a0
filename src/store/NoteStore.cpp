/*
 * Sets up the note store and keeps its central state: the note list with its lazily built index,
 * the preferences, the pending deletions and the sudden-termination flag. The constructor gives
 * some missing services a default, and start then loads everything in an order its steps depend
 * on. Look-ups go through positionOf, which rebuilds the index once the list was marked changed.
 * Preference changes pass through preferencesDidChange, which decides what is stamped, saved and
 * published. Code that changes a pending or failed state calls updateSuddenTermination afterwards,
 * since that flag is worked out afresh from all of them.
 */
#include "store/NoteStore.h"

#include "model/appearance/AppDarkMode.h"
#include "model/values/Logging.h"
#include "platform/desktop/Trash.h"
#include "platform/time/Scheduler.h"
#include "store/StoreAlerts.h"
#include "store/StoreLinks.h"
#include "store/cloud/ConflictCopyNotices.h"
#include "store/files/DatedBackups.h"
#include "store/files/NotesFile.h"
#include "store/files/NotesFilePrefetch.h"
#include "store/files/NotesFileWriter.h"
#include "store/files/StoreFiles.h"
#include "store/notearchive/ArchiveFolder.h"
#include "store/search/DesktopSearchIndexer.h"

#include <QtCore/QDir>
#include <algorithm>

// Members are initialised in the order the class declares them, so m_env has to stay declared
// ahead of m_paths, m_trash and the debouncers: they read it after the parameter was moved from.
NoteStore::NoteStore(StoreEnvironment environment, QObject *parent)
    : QObject(parent), m_env(std::move(environment)), m_paths(m_env.dataFolder),
      m_sidecars(m_paths), m_trash(m_env.trash ? m_env.trash : &Trash::system()),
      m_notesSave(*this, this),
      m_pendingNotesSave(*m_env.scheduler, this, Clock::seconds(saveDelaySeconds),
                         [this] { m_notesSave.saveInBackground(); }),
      m_pendingPreferencesSave(*m_env.scheduler, this, Clock::seconds(saveDelaySeconds),
                               [this] { savePreferencesNow(); })
{
    Q_ASSERT(m_env.scheduler && m_env.userDefaults);
    // Each default below is owned by an m_owned member while m_env merely points at it, so the
    // rest of the store uses m_env without asking who supplied the service.
    if (!m_env.notesWriter) {
        m_ownedWriter = std::make_unique<DiskNotesFileWriter>();
        m_env.notesWriter = m_ownedWriter.get();
    }
    if (!m_env.searchIndex) {
        // Without the desktop's search, the items live in memory only.
        m_ownedSearchItems = std::make_unique<DesktopSearchItems>(QString());
        auto indexer = std::make_unique<DesktopSearchIndexer>(*m_ownedSearchItems, *m_env.scheduler,
                                                              *m_env.userDefaults);
        // The constructor is still running here: conflictCopyNotices and recentlyDeleted may be
        // null until the blocks below, so attaching must not reach for them through the store.
        indexer->attach(*this);
        m_ownedSearchIndex = std::move(indexer);
        m_env.searchIndex = m_ownedSearchIndex.get();
    }
    if (!m_env.conflictCopyNotices) {
        m_ownedConflictCopyNotices =
            std::make_unique<ConflictCopyNotices>(*m_env.userDefaults, *m_env.scheduler);
        m_env.conflictCopyNotices = m_ownedConflictCopyNotices.get();
    }
    if (!m_env.recentlyDeleted) {
        m_ownedRecentlyDeleted = std::make_unique<UnreadableRecentlyDeleted>();
        m_env.recentlyDeleted = m_ownedRecentlyDeleted.get();
    }
}

SearchIndexLink &NoteStore::searchIndex() const
{
    return *m_env.searchIndex;
}

bool NoteStore::isCloudSyncAvailable() const
{
    // Sync has no default service, so the pointer may be null; a process without sync answers
    // false here and in isCloudSyncStarted.
    return m_env.cloudSync && m_env.cloudSync->isAvailable();
}

bool NoteStore::isCloudSyncStarted() const
{
    return m_env.cloudSync && m_env.cloudSync->isStarted();
}

NoteStore::~NoteStore()
{
    // The save pipeline was given this store as its client, so a running write has to end before
    // the members it reports to are destroyed.
    m_notesSave.drain();
}

void NoteStore::start()
{
    if (!prepareDataFolder()) {
        // Listeners still get one notesChanged, with an empty list, and no file is read or backed
        // up.
        setNotes({});
        updateSuddenTermination();
        return;
    }
    for (const QString &folder : {m_paths.dataFolder, m_paths.attachments, m_paths.rtfdSidecars})
        StoreFiles::removeStagingLeftovers(folder);
    ArchiveFolder::removeStagingLeftovers(m_paths.archives);
    // Taken before anything is loaded, so the copies show the files as the last run left them,
    // ahead of any migration or recovery.
    makeLaunchBackups();
    // The notes file is classified first: a file of a newer version suspends every write,
    // the preferences' load-time migration included, before anything is written.
    NotesFile::ReadResult primary = m_env.notesPrefetch ? m_env.notesPrefetch->take(m_paths.notes)
                                                        : NotesFile::read(m_paths.notes);
    if (primary.kind == NotesFile::ReadResult::Kind::NewerFormat)
        m_savesSuspended = true;
    loadPreferences();
    setAppIsInDarkMode(m_preferences.isDarkMode);
    loadNotes(std::move(primary));
    inferClickerHapticsPreference();
    pruneDeadNoteIDsFromPreferences();
    // Has to come before the sweep: attachments used only by recently deleted notes would
    // otherwise look like orphans.
    readRecentlyDeletedReferences();
    sweepOrphanAttachments();
    releaseInMemoryRichTextAtLaunch();
    scheduleLaunchSidecarCheck();
    updateSuddenTermination();
}

bool NoteStore::prepareDataFolder()
{
    if (m_paths.dataFolder.isEmpty() || !QDir().mkpath(m_paths.dataFolder)) {
        // Never a silent fallback to a temporary folder: notes kept there would be lost.
        m_dataFolderUnavailable = true;
        m_savesSuspended = true;
        qCCritical(lcSaveLoad) << "Data folder unavailable; saves are suspended";
        postAlert(StoreAlerts::dataFolderUnavailable(m_paths.dataFolder));
        return false;
    }
    // Only the data folder decides the result; a failure to create either subfolder does not stop
    // the start-up.
    QDir().mkpath(m_paths.attachments);
    QDir().mkpath(m_paths.rtfdSidecars);
    return true;
}

void NoteStore::makeLaunchBackups()
{
    QDir().mkpath(m_paths.backups);
    // One stamp serves both files, so the notes and preferences copies of one launch can be
    // matched.
    const QString stamp = DatedBackups::stamp(now().toQDateTime());
    DatedBackups::write(m_paths.notes, m_paths.backups, QStringLiteral("notes"), stamp,
                        DatedBackups::keepPerPrefix);
    DatedBackups::write(m_paths.preferences, m_paths.backups, QStringLiteral("prefs"), stamp,
                        DatedBackups::keepPerPrefix);
}

void NoteStore::readRecentlyDeletedReferences()
{
    const RecentlyDeletedLink::AttachmentReport report =
        m_env.recentlyDeleted->attachmentReferenceReport(m_paths.dataFolder);
    m_recentlyDeletedAttachmentIDs = report.attachmentIDs;
    m_hasOpaqueRecentlyDeletedAttachmentReferences = report.hasOpaqueReferences;
}

void NoteStore::setNotes(QList<NoteRecord> notes)
{
    m_notes = std::move(notes);
    // Set before the signal, so an observer that looks up a note during notesChanged gets a
    // rebuilt index and not positions in the old list. No save is scheduled here; that is left to
    // the caller.
    m_noteIndexDirty = true;
    Q_EMIT notesChanged();
    pruneConflictCopyNotices();
}

void NoteStore::pruneConflictCopyNotices()
{
    if (!m_env.conflictCopyNotices->isEmpty())
        m_env.conflictCopyNotices->keepIDs([this](const QUuid &id) { return noteExists(id); });
}

void NoteStore::setPreferences(AppPreferences preferences)
{
    const AppPreferences old = std::exchange(m_preferences, std::move(preferences));
    preferencesDidChange(old);
}

void NoteStore::assignPreferencesQuietly(AppPreferences preferences)
{
    // The flag makes preferencesDidChange return at its first test, which skips the switch of dark
    // mode as well.
    m_isBumpingTimestamp = true;
    setPreferences(std::move(preferences));
    m_isBumpingTimestamp = false;
}

void NoteStore::preferencesDidChange(const AppPreferences &old)
{
    if (m_isBumpingTimestamp || m_preferences == old)
        return;
    // While pushes are suppressed a change is still saved and published below, but it gets no new
    // date and is not marked for sync.
    if (!m_suppressSyncPush) {
        // Only fields that travel between machines stamp the preferences.
        AppPreferences merged = old.adoptingSyncedFields(m_preferences);
        // The old date is put back so that a differing date alone never counts as a synced change.
        // If only a field of this machine changed, merged equals old: nothing is stamped, yet the
        // save below is still armed.
        merged.preferencesModifiedAt = old.preferencesModifiedAt;
        if (!(merged == old)) {
            m_isBumpingTimestamp = true;
            m_preferences.preferencesModifiedAt = now();
            m_isBumpingTimestamp = false;
            m_sync.dirtyPreferences = true;
        }
    }
    m_pendingPreferencesSave.poke();
    updateSuddenTermination();
    if (m_preferences.isDarkMode != old.isDarkMode)
        setAppIsInDarkMode(m_preferences.isDarkMode);
    Q_EMIT preferencesChanged(m_preferences);
}

void NoteStore::rebuildNoteIndex() const
{
    m_noteIndexByID.clear();
    // The first record of a repeated identifier wins.
    for (qsizetype i = 0; i < m_notes.size(); ++i) {
        // With identifiers A, B, A the index holds A at 0 and B at 1; the record at 2 cannot be
        // reached by identifier.
        if (!m_noteIndexByID.contains(m_notes.at(i).id))
            m_noteIndexByID.insert(m_notes.at(i).id, i);
    }
    m_noteIndexDirty = false;
}

std::optional<NoteRecord> NoteStore::noteByID(const QUuid &id)
{
    const qsizetype position = positionOf(id);
    if (position < 0)
        return std::nullopt;
    // The caller gets a copy, so changing it leaves the store as it was; changes go through
    // updateNote.
    return m_notes.at(position);
}

qsizetype NoteStore::positionOf(const QUuid &id) const
{
    if (m_noteIndexDirty)
        rebuildNoteIndex();
    const auto found = m_noteIndexByID.constFind(id);
    // An entry past the end of the list, or one whose record has another identifier, counts as not
    // found. The position returned holds only until the list changes.
    if (found == m_noteIndexByID.constEnd() || *found >= m_notes.size() ||
        m_notes.at(*found).id != id)
        return -1;
    return *found;
}

Date NoteStore::lastViewedAt(const QUuid &id)
{
    // A date recorded since the last save wins over the stored one, even when no record has this
    // identifier. An unknown note without one gets the distant past and so sorts as the oldest.
    if (const auto live = m_liveLastViewed.constFind(id); live != m_liveLastViewed.constEnd())
        return *live;
    // Read in place: the launch asks this of every note, several times over.
    const qsizetype position = positionOf(id);
    return position < 0 ? Date::distantPast() : m_notes.at(position).lastViewedAt;
}

void NoteStore::recordLastViewed(const QUuid &id)
{
    // Asked before the new date goes in: afterwards this note would nearly always be the latest,
    // and a real change of order would not be saved.
    const bool reordersNotes = !viewedAfterEveryOtherNote(id);
    m_liveLastViewed.insert(id, now());
    // The note viewed last, viewed again (as the launch hands it the keyboard), keeps its place
    // in every order of these dates: its new date waits in memory for the next save.
    if (!reordersNotes)
        return;
    scheduleNotesSave();
    updateSuddenTermination();
}

bool NoteStore::viewedAfterEveryOtherNote(const QUuid &id) const
{
    const auto viewedAt = [this](const NoteRecord &note) {
        return m_liveLastViewed.value(note.id, note.lastViewedAt);
    };
    const auto self = std::ranges::find(m_notes, id, &NoteRecord::id);
    if (self == m_notes.cend())
        return false;
    const Date viewed = viewedAt(*self);
    // Both comparisons are strict, so a tie counts as a change of order. If this note was viewed
    // at 10 and another was viewed at 8 but edited at 11, the answer is false. A note alone in the
    // list gives true.
    return std::ranges::all_of(m_notes, [&](const NoteRecord &other) {
        return other.id == id || (viewedAt(other) < viewed && other.contentEditedAt < viewed);
    });
}

void NoteStore::bumpContentRevision(const QUuid &id)
{
    // A note without an entry starts at 0, which is also what contentRevision gives for it, so its
    // first bump shows as 1.
    quint64 &revision = m_noteContentRevisions[id];
    ++revision; // unsigned: wraps to 0 after the largest value
}

void NoteStore::suspendSaves()
{
    m_savesSuspended = true;
    m_pendingNotesSave.cancel();
    m_pendingPreferencesSave.cancel();
    m_pendingCloudMetadataRetry.cancel();
    m_pendingCloudMetadataRetry = {};
    // A write already running is not stopped here, but without its follow-up request it starts no
    // further one.
    m_notesSave.clearFollowUpRequest();
    updateSuddenTermination();
}

void NoteStore::setDeletedNoteIDs(QSet<QUuid> ids)
{
    if (ids == m_sync.deletedNoteIDs)
        return;
    m_sync.deletedNoteIDs = std::move(ids);
    deletedSetChanged();
}

void NoteStore::setDeletedAttachmentIDs(QSet<QUuid> ids)
{
    // updateNote passes its set here even when no attachment changed; the comparison keeps such an
    // edit from marking the pending cloud work as unsaved.
    if (ids == m_sync.deletedAttachmentIDs)
        return;
    m_sync.deletedAttachmentIDs = std::move(ids);
    deletedSetChanged();
}

void NoteStore::setDeletedFolderIDs(QSet<QUuid> ids)
{
    if (ids == m_sync.deletedFolderIDs)
        return;
    m_sync.deletedFolderIDs = std::move(ids);
    deletedSetChanged();
}

void NoteStore::deletedSetChanged()
{
    // This only records that the pending deletions differ from their file. Sudden termination
    // stays off while the flag is set.
    m_cloudPendingDeletesNeedSave = true;
    updateSuddenTermination();
}

void NoteStore::setLaunchVisibilityNeedsQuitFlow(bool needed)
{
    m_launchVisibilityNeedsQuitFlow = needed;
    updateSuddenTermination();
}

void NoteStore::setCloudBaselineSaveFailed(bool failed)
{
    m_cloudBaselineSaveFailed = failed;
    updateSuddenTermination();
}

bool NoteStore::hasEnabledReminder() const
{
    return std::any_of(m_notes.cbegin(), m_notes.cend(), [](const NoteRecord &note) {
        return std::any_of(note.reminders.cbegin(), note.reminders.cend(),
                           [](const NoteReminder &reminder) { return reminder.isEnabled; });
    });
}

void NoteStore::updateSuddenTermination()
{
    // The reminder scan comes last, so the notes are walked only when no other reason already
    // holds.
    const bool busy = m_pendingNotesSave.isPending() || m_pendingPreferencesSave.isPending() ||
                      m_notesSave.isWriting() || m_notesSave.followUpRequested() ||
                      m_notesSave.lastSaveFailed() || m_preferencesSaveFailed ||
                      m_cloudPendingDeletesSaveFailed || m_cloudPendingDeletesReadFailed ||
                      m_cloudPendingDeletesNeedSave || m_cloudBaselineSaveFailed ||
                      m_launchVisibilityNeedsQuitFlow || hasEnabledReminder();
    // The flag stores the opposite of busy, so equality here means nothing changed. With busy true
    // and termination still granted, the test is true against false, and the grant is withdrawn
    // and announced once.
    if (busy == !m_suddenTerminationGranted)
        return;
    m_suddenTerminationGranted = !busy;
    Q_EMIT suddenTerminationAllowedChanged(m_suddenTerminationGranted);
}

void NoteStore::postAlert(AlertRequest alert)
{
    // Alerts appear after the current operation, once the event loop runs.
    QMetaObject::invokeMethod(
        this, [this, alert = std::move(alert)] { Q_EMIT alertRequested(alert); },
        Qt::QueuedConnection);
}

Date NoteStore::now() const
{
    // Dates come from the scheduler's own clock, so the stamps and the delayed saves follow the
    // same time source.
    return m_env.scheduler->clock().now();
}
