#pragma once

#include "windows/manager/rooms/shell/ShellFamilies.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AttributedText;
class NoteStore;
class NoteWindowAlerts;
class NoteWindowRegistry;
class SerialQueue;
struct ArchiveOutcome;
struct NoteRecord;
struct NoteWindowRoomContext;
struct PendingArchiveRun;

// Archiving: a note becomes a readable text file in the data folder's "Archives", with copies
// of its files beside it, and leaves the desktop and the store only when that archive is
// complete and the note did not change meanwhile. The files are copied on a queue of their
// own; the text is assembled back on the main thread. Also showing the archive and attachment
// folders in the file manager. Main thread only.
class NoteArchiver : public QObject
{
    Q_OBJECT

public:
    explicit NoteArchiver(const NoteWindowRoomContext &context);
    ~NoteArchiver() override;

    // False when it did not start: the note is gone, already being archived, or locked and not
    // unlocked (the user is told), its edits could not be committed or the archive could not
    // begin. An unlocked locked note is asked about once more; `laterAnswer` hears the outcome.
    bool archiveNote(const QUuid &noteID, std::function<void(bool)> laterAnswer);
    // With a completion: true once the work is handed to the archive queue (the completion
    // gets the archive's result later), false when it never started (the completion already
    // got false). Without one: the archive's own result, made at once.
    bool archiveNotes(const QList<NoteRecord> &records, std::function<void(bool)> completion);
    QString archivesFolder() const;
    // Each made when missing, then shown in the file manager.
    void openArchivesFolder();
    void openAttachmentsFolder();
    // The file manager, with the archive folder selected in its parent.
    void revealArchivesFolder();
    // Assembles every archive whose files are still being made; the quit path waits on it.
    void finishArchivesUnderWay();
    // The copies under way finish and nothing more is queued; their staging folders go at the
    // next launch. The window manager calls it on its way out, before the windows go.
    void endArchiveQueue();
    // The record's rich text, read from the store's copy of the note when the record carries
    // none; none when neither holds any.
    std::optional<AttributedText> noteRichText(const NoteRecord &record);
    QSet<QUuid> archivingNoteIDs;

private:
    void finishArchiveOnMain(const std::shared_ptr<PendingArchiveRun> &run);
    void finishArchivingNote(bool result, const QUuid &noteID, const NoteRecord &archived);
    void removeArchivedNote(const QUuid &noteID);
    void reportArchiveOutcome(const ArchiveOutcome &outcome);
    // Asks before `archive` runs; `answered` gets what it returned, or false when declined.
    void confirmArchiveUnlockedLockedNote(std::function<bool()> archive,
                                          std::function<void(bool)> answered);
    void showLockedNoteCannotBeArchivedAlert();
    void showArchiveMissingAttachmentsAlert(int count);
    void showArchiveSaveFailedAlert(const QString &error);
    void openFolderMakingIt(const QString &folder, const QString &failureTitle);
    SerialQueue &archiveWriteQueue();

    NoteWindowRegistry &m_windows;
    NoteWindowAlerts &m_alerts;
    NoteStore &m_store;
    const ShellFamilies m_shell;
    std::unique_ptr<SerialQueue> m_archiveWriteQueue;
    std::vector<std::shared_ptr<PendingArchiveRun>> m_archiveRuns;
    // Base names chosen by a run whose assembly has not begun, across all window managers.
    static QSet<QString> archiveNamesInProgress;
};
