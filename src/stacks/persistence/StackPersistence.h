#pragma once

#include "model/stacks/saved/StackPersistenceFile.h"
#include "platform/process/FlushParticipant.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

class NoteStack;
class StackRoom;
struct NoteRecord;

// The stacks file: its saves (a debounced one, one at once, a retry after a failed write, the
// last one before quit), the launch restore that reads it and rebuilds the stacks around the
// open note windows, and the restored members' frames. Nothing is written before the launch
// restore has finished, nor ever once the load found a file it must not replace. Reaches the
// stacks and the features beside them through StackRegistry. Main thread only.
class StackPersistence final : public QObject, public FlushParticipant
{
public:
    explicit StackPersistence(const StackRoom &room);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    void scheduleStackPersistence();
    void persistStacksNow();
    void persistStacksNow(const std::optional<StackPersistenceFile::SpringRecord> &springOverride);
    // The stacks file takes no write now: its writes are blocked or the store's are suspended.
    bool stackWritesRefused() const;
    // Deleted notes whose records are gone: the save takes them out of the saved stacks.
    QSet<QUuid> purgeableDeletedNoteIDs() const;
    void pruneSavedStacks(const QSet<QUuid> &noteIDs);
    // The record of a live stack; none for a stack of fewer than two notes.
    std::optional<StackPersistenceFile::Entry> persistenceEntry(const NoteStack &stack) const;
    // The tour's lessons borrow the Spring and a note: the file keeps the desktop they found.
    void lendSpringToTour(const QUuid &noteID);
    // A stack was made while the launch holds the stacks file back: the first time, the user is
    // told that it cannot be kept, and why.
    void tellOnceStacksCannotBeKept();
    // The stacks file is written before the process ends; a failed write never holds up quit.
    std::expected<void, FlushFailure> flushForQuit() override;

    // The launch restore.
    void restoreStacks();
    StackPersistenceFile::Entry catalogueEntry(StackPersistenceFile::Entry entry) const;
    bool isRestorableLooseNote(const QUuid &noteID) const;
    // Whether every member's note has the flag; when so, clears it on each note.
    bool moveMemberFlagToStack(const QList<QUuid> &members, bool NoteRecord::*flag);

    // Restored frames: members go back on their stored frames while those still form a pile;
    // otherwise a bounded later repair re-forms it.
    void restoreMemberFrames(NoteStack &stack, const QList<QUuid> &memberIDs);
    void scheduleRestoreRepair(NoteStack &stack, int retries, double delaySeconds);

private:
    void runRestoreRepair(const QPointer<NoteStack> &stack, int retriesLeft);
    void restoreEntries(StackPersistenceFile file);
    void releaseSaveToken();
    // A write that failed is tried again by itself, later after each failure in a row.
    void retryFailedWrite();
};
