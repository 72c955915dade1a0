#pragma once

#include "windows/manager/rooms/shell/ShellFamilies.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <functional>

class NoteArchiver;
class NoteStore;
class NoteWindowRegistry;
class Scheduler;
struct NoteRecord;
struct NoteWindowRoomContext;

// Deleting notes and folders. A deleted note is kept in Recently Deleted unless it holds nothing
// at all; a locked note is left alone until the device owner authenticated. The questions before
// a deletion, and the clean-up of blank and titled empty notes. Main thread only.
class NoteDeletion : public QObject
{
    Q_OBJECT

public:
    NoteDeletion(const NoteWindowRoomContext &context, NoteArchiver &archiver);
    ~NoteDeletion() override;

    // False when the note stays: it is locked, its edits could not all be committed (text
    // still being composed), it could not be locked again, its archive or its recovery copy
    // failed (the user is told of the latter).
    bool deleteNote(const QUuid &noteID);
    // The completion runs only after a successful deletion.
    void deleteNoteNow(const QUuid &noteID, std::function<void()> completion = {});
    void deleteNotesNow(const QList<QUuid> &noteIDs);
    // Asks the device owner first; the note goes only once they proved who they are.
    void deleteLockedNoteAfterAuthentication(const QUuid &noteID,
                                             std::function<void()> completion = {});
    // Removed for good, without a copy, only while it still has a placeholder title and no content.
    void deleteNoteIfStillBlank(const QUuid &noteID);
    // Deletes one note at the user's request, asking first unless nothing in its body would be
    // lost or the user said not to ask again; a note with an enabled reminder is always asked
    // about. Space deletes only while the question has the focus. The completion runs only
    // once the note is gone.
    void confirmDeleteNote(const QUuid &noteID, bool alwaysConfirm,
                           std::function<void()> completion = {});
    bool hasEnabledReminders(const QList<QUuid> &noteIDs) const;
    // Deletes a folder; one that holds notes first asks whether they go with it. The
    // completion runs only once the folder is gone.
    void confirmDeleteFolder(const QUuid &folderID, std::function<void()> completion = {});
    // Notes with nothing the user added, whatever their title.
    int cleanableEmptyNoteCount() const;
    // Deletes blank notes after asking, then offers the titled empty ones.
    void deleteBlankNotes();
    void offerTitledEmptyCleanup(const QList<NoteRecord> &notes,
                                 std::function<void()> completion = {});

private:
    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    const ShellFamilies m_shell;
    NoteArchiver &m_archiver;

    // Deletes without the locked-note check: the caller has authenticated the owner.
    bool removeNote(const QUuid &noteID);
    // False, after telling the user, when no recovery copy could be written.
    bool moveNoteToRecentlyDeleted(const NoteRecord &note);
};
