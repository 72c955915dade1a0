#pragma once

#include "model/note/NoteCryptoError.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"
#include "windows/manager/rooms/shell/ShellFamilies.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <expected>
#include <functional>
#include <optional>

class NoteStore;
class NoteWindowRegistry;
class Scheduler;
struct DeletedNoteEntry;
struct NoteWindowRoomContext;

// Locked notes. A locked note's body is stored only sealed; after the owner authenticated it
// stays open until it is locked again, its window closes, the program quits, or it was idle for
// autoRelockIdleSeconds on the suspend-aware clock (a sleep counts). Every unlocked note is in
// the window registry's unlocked notes and has an idle clock here. Also the Recently Deleted
// pane's restoring and removing, which may ask the owner to authenticate. Main thread only.
class NoteLocks : public QObject
{
    Q_OBJECT

public:
    explicit NoteLocks(const NoteWindowRoomContext &context);

    static constexpr double autoRelockIdleSeconds = 180;
    // An editor still importing a file or reserving media gets this much longer.
    static constexpr double busyEditorRelockGraceSeconds = 600;
    static constexpr double idleRelockSweepSeconds = 30;
    static constexpr int scrollRestoreAttempts = 12;
    static constexpr double scrollRestoreRetrySeconds = 0.04;

    // Whether notes can be locked: the store seals bodies; without it no menu offers
    // "Lock Note…".
    bool offersNoteLocking() const;
    // The "Lock Note" question at the alert anchor, one per note; confirmed and authenticated,
    // the note is locked.
    void confirmLockNote(const QUuid &noteID);
    // Seals a note that is not locked.
    void lockNote(const QUuid &noteID);
    // Opens a locked note after the owner authenticated with `reason` (no question while its
    // key is cached). `done`, when given, learns whether the note ended up unlocked.
    void unlockNote(const QUuid &noteID, const QString &reason,
                    std::function<void(bool unlocked)> done = {});
    // Seals an unlocked note again, with the key held since its unlock, and shows its sealed
    // face; false when it stays open. A key no longer held is read back from the keyring off
    // the main thread, and the note sealed once it comes.
    bool relockNote(const QUuid &noteID);
    // Activity of an unlocked note: its idle clock starts again.
    void touchUnlockTimestamp(const QUuid &noteID);
    // An edit of an unlocked note that reached the store is activity.
    void touchEditedUnlockedNotes();
    // The note was sealed, lost its lock or went away: it no longer counts as unlocked, an
    // unlock still waiting for the owner opens nothing, and its cached key and sealed body go.
    void forgetUnlockState(const QUuid &noteID);
    // One idle sweep; every idleRelockSweepSeconds while a note is unlocked, and on waking.
    void relockIdleNotes();
    bool isIdleRelockSweepScheduled() const { return m_idleRelockSweep.isPending(); }
    const QHash<QUuid, Clock::Instant> &unlockTimestamps() const { return m_unlockTimestamps; }
    // Lock removal: always after the owner authenticated, also for an unlocked note; the note
    // becomes an ordinary one and its key leaves the keyring once the plain note is saved.
    void removeLockFromNote(const QUuid &noteID);
    void removeLockFromUnlockedNote(const QUuid &noteID);
    // Recently Deleted, for the library's pane. Restores the entry's note, in its saved stack
    // where that still can take it, and opens it; none when it failed (told).
    std::optional<QUuid> restoreDeletedNote(const DeletedNoteEntry &entry);
    // Removes entries for good; when any is a locked note the owner authenticates once first.
    void permanentlyDeleteDeletedNotes(const QList<QUuid> &entryIDs);
    void emptyRecentlyDeleted();

private:
    void finishUnlock(const QUuid &noteID, quint64 ticket,
                      const std::expected<QByteArray, NoteCryptoError> &key,
                      const std::function<void(bool)> &done);
    void failUnlock(const QUuid &noteID, NoteCryptoError error);
    // A locked record without sealed bytes holds its body in the clear: it becomes plain.
    void clearLockWithoutPayload(const QUuid &noteID);
    void presentUnlockedNote(const QUuid &noteID);
    void rememberScrollOffsetBeforeLock(const QUuid &noteID);
    void restoreScrollOffset(const QUuid &noteID, int attemptsLeft, int offset);
    // Whether every editor reached the store and no edit of the note still waits to be
    // persisted; if not, the user is told.
    bool editsAreSafeToSeal(const QUuid &noteID);
    // Reads the key of an unlocked note whose key left the cache, and relocks it with the key;
    // the user is told once when the keyring does not answer.
    void relockOnceTheKeyIsRead(const QUuid &noteID);
    void dropLockAfterSealFailure(const QUuid &noteID, NoteCryptoError error);
    // Takes the lock off the stored record, saves it, and only then deletes the key; false
    // when the save failed and the key was kept.
    bool storePlainBodyAndDeleteKey(const QUuid &noteID);
    void clearLockOfNote(const QUuid &noteID);
    void markNoteSealed(const QUuid &noteID);
    // Plain copies of the body outside the record: the cached preview.
    void dropPlainCopies(const QUuid &noteID);
    void startIdleRelockTimer();
    void stopIdleRelockTimerIfIdle();
    void showLockAlert(AlertRequest::Style style, const QString &message,
                       const QString &informativeText);
    void showRecentlyDeletedAlert(const QString &title, const QString &message,
                                  const QString &errorDescription);
    void removeDeletedNotesNow(const QList<QUuid> &entryIDs);
    void openRestoredNote(const QUuid &noteID);

    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    const ShellFamilies m_shell;
    QHash<QUuid, Clock::Instant> m_unlockTimestamps;
    QHash<QUuid, quint64> m_unlockedContentRevisions;
    QHash<QUuid, int> m_scrollOffsetBeforeLock;
    // Unlocks waiting for the key, each under its own ticket: an answer whose ticket is no
    // longer here was dropped.
    QHash<QUuid, quint64> m_pendingUnlocks;
    quint64 m_lastUnlockTicket = 0;
    QSet<QUuid> m_lockPromptNoteIDs;
    // Relocks waiting for the keyring to give the key back, and the notes whose relock the user
    // was told waits for it.
    QSet<QUuid> m_relockKeyReads;
    QSet<QUuid> m_relocksToldAboutKeyring;
    ScheduledWork m_idleRelockSweep;
};
