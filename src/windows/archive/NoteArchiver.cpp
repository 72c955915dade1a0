/*
 * Turns notes into an archive and then removes the archived note. archiveNote commits the note's
 * edits, takes a record of it and passes that to archiveNotes, which plans the file copies and
 * runs them at once or on the archive queue. A queued run comes back to the main thread in
 * finishArchiveOnMain, where the text is assembled, the outcome reported and the completion
 * called. For a single note that completion is finishArchivingNote, which compares the note with
 * the archived record and either removes it or opens its window again.
 */
#include "windows/archive/NoteArchiver.h"

#include "model/archive/ArchiveTextHelpers.h"
#include "model/plaintext/PlainTextOfRichText.h"
#include "model/values/Logging.h"
#include "platform/desktop/LinkOpener.h"
#include "store/NoteStore.h"
#include "store/cloud/FetchedNoteRules.h"
#include "store/files/SerialQueue.h"
#include "store/notearchive/ArchiveFolder.h"
#include "store/notearchive/ArchiveSidecarFiles.h"
#include "windows/archive/PendingArchiveRun.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/manager/rooms/shell/ShellFiles.h"
#include "windows/services/OkAlert.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/SpringServices.h"
#include "windows/services/StackServices.h"
#include "windows/voice/VoiceMemos.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>

QSet<QString> NoteArchiver::archiveNamesInProgress;

namespace {

// Whether the note still reads as it did when archived; local state does not count.
bool unchangedSinceArchived(const NoteStore &store, const NoteRecord &now,
                            const NoteRecord &archived)
{
    // With a crypto object the synced content is compared, so a newer modification date alone need
    // not count as a change; without one, the dates are all there is to go by.
    if (const NoteCrypto *crypto = store.crypto())
        return FetchedNoteRules::hasSameSyncedContent(now, archived, *crypto);
    return now.modifiedAt == archived.modifiedAt;
}

} // namespace

NoteArchiver::NoteArchiver(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_alerts(context.windows), m_store(context.store),
      m_shell(context.shell)
{}

NoteArchiver::~NoteArchiver() = default;

QString NoteArchiver::archivesFolder() const
{
    return m_store.paths().archives;
}

void NoteArchiver::openArchivesFolder()
{
    openFolderMakingIt(archivesFolder(), tr("Mirvo couldn't make the archive folder"));
}

void NoteArchiver::openAttachmentsFolder()
{
    openFolderMakingIt(m_store.paths().attachments,
                       tr("Mirvo couldn't make the attachments folder"));
}

void NoteArchiver::openFolderMakingIt(const QString &folder, const QString &failureTitle)
{
    // mkpath also returns true for a folder that already exists, so the alert appears only when
    // the folder cannot be made.
    if (!QDir().mkpath(folder)) {
        // Opening a folder that is not there would only show the file manager's own error.
        m_alerts.postAlert(
            okAlert(AlertRequest::Style::Warning, failureTitle,
                    tr("Check that you can write to %1.").arg(QDir::toNativeSeparators(folder))));
        return;
    }
    if (m_shell.connections.linkOpener)
        m_shell.connections.linkOpener->openFolder(folder);
}

void NoteArchiver::revealArchivesFolder()
{
    const QString folder = archivesFolder();
    if (m_shell.files.revealFile && QDir().mkpath(folder))
        m_shell.files.revealFile(folder);
}

SerialQueue &NoteArchiver::archiveWriteQueue()
{
    if (!m_archiveWriteQueue)
        m_archiveWriteQueue =
            std::make_unique<SerialQueue>(QStringLiteral("com.mirvo.archiveWrite"));
    return *m_archiveWriteQueue;
}

void NoteArchiver::endArchiveQueue()
{
    m_archiveWriteQueue.reset();
}

bool NoteArchiver::archiveNote(const QUuid &noteID, std::function<void(bool)> laterAnswer)
{
    if (archivingNoteIDs.contains(noteID))
        return false;
    // Runs at once for an unlocked note, but only after the user's answer for a locked one. Time
    // can pass in between, so it guards `self` with a QPointer and reads the note and its lock
    // state again instead of relying on the checks made below.
    const auto archive = [self = QPointer(this), noteID] {
        if (!self)
            return false;
        self->m_windows.closeContextPopover(noteID, false, true, {});
        self->m_windows.room<VoiceMemos>().stopVoiceCaptureIfTargeting(noteID);
        // Has to come before the store is read, or the record would lack what was typed last.
        if (!self->m_windows.room<NoteFlush>().commitPendingEdits(noteID)) {
            self->m_windows.showCouldNotSaveOpenNoteAlert();
            return false;
        }
        const std::optional<NoteRecord> note = self->m_store.noteByID(noteID);
        if (!note) {
            qCCritical(lcExport, "archiveNote: no record for %s",
                       qPrintable(noteID.toString(QUuid::WithoutBraces)));
            return false;
        }
        if (note->isLocked && !self->m_windows.isNoteUnlocked(noteID)) {
            self->showLockedNoteCannotBeArchivedAlert();
            return false;
        }
        const NoteRecord record = self->m_store.materializedRecord(*note);
        // Marked before archiveNotes runs, because a failed start calls the completion right away
        // and finishArchivingNote takes the mark off again. Marked afterwards, a failed note would
        // stay in the set and could not be archived again.
        self->archivingNoteIDs.insert(noteID);
        // The same record is archived and kept in the completion, where it is the yardstick for
        // edits made in the meantime. A queued result arrives through the event loop, so the
        // window below is torn down before finishArchivingNote can run.
        const bool started = self->archiveNotes({record}, [self, noteID, record](bool result) {
            if (self)
                self->finishArchivingNote(result, noteID, record);
        });
        // The window is gone while the archive is written.
        if (started)
            self->m_windows.tearDownNoteWindow(noteID);
        return started;
    };
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    if (!note)
        return false;
    if (note->isLocked) {
        if (!m_windows.isNoteUnlocked(noteID)) {
            showLockedNoteCannotBeArchivedAlert();
            return false;
        }
        confirmArchiveUnlockedLockedNote(archive, std::move(laterAnswer));
        // True here means that the question was put; whether the archive started is told to
        // laterAnswer. On the direct path below, laterAnswer is not called and the return value is
        // the whole answer.
        return true;
    }
    return archive();
}

bool NoteArchiver::archiveNotes(const QList<NoteRecord> &records,
                                std::function<void(bool)> completion)
{
    const QString folder = archivesFolder();
    const auto stagingRoot = ArchiveFolder::createStagingRoot(folder);
    if (!stagingRoot) {
        showArchiveSaveFailedAlert(stagingRoot.error());
        if (completion)
            completion(false);
        return false;
    }
    const QDateTime now = QDateTime::currentDateTime();
    ArchiveRunRequest request;
    request.baseName =
        ArchiveFolder::freeBaseName(folder, ArchiveFolder::stamp(now), archiveNamesInProgress);
    // Reserved because the final files are not there yet: a second run that picks its name
    // meanwhile passes this set to freeBaseName. The name is released just before assembly.
    archiveNamesInProgress.insert(request.baseName);
    request.stagingRoot = *stagingRoot;
    // For a base name N, copies are made in N_files under the staging root; the finished archive
    // is N.txt with N_files beside it in the archive folder.
    request.stagingFilesFolder = *stagingRoot + u'/' + request.baseName + QStringLiteral("_files");
    request.finalFilesFolder = folder + u'/' + request.baseName + QStringLiteral("_files");
    request.finalTextFile = folder + u'/' + request.baseName + QStringLiteral(".txt");
    request.headerDate = ArchiveFolder::headerDate(now);

    // The live date of a note viewed since the last save comes first.
    QHash<QUuid, Date> lastViewed;
    for (const NoteRecord &record : records)
        lastViewed.insert(record.id, m_store.lastViewedAt(record.id));
    ArchiveSidecarJobs run;
    for (const NoteRecord &record : notesOrderedByLastViewed(records, lastViewed)) {
        std::optional<AttributedText> richText = noteRichText(record);
        // Planned before the rich text is moved into the entry. `run` is handed to the planning of
        // every record, so the copy jobs of all notes gather in one list.
        ArchiveSidecarPlan plan =
            planArchiveSidecars(record, richText, m_store.paths().attachments, run);
        request.entries.append({record, std::move(richText), std::move(plan)});
        for (const FloatingNoteReference &reference : record.floatingNoteReferences) {
            // A reference whose target is no longer in the store gets no title entry.
            if (const auto target = m_store.noteByID(reference.targetNoteID))
                request.titles.insert(reference.targetNoteID, target->title);
        }
    }
    request.jobs = std::move(run.jobs);

    // Without a completion the copying blocks the calling thread and the run never enters
    // m_archiveRuns, so finishArchivesUnderWay has nothing to do for it.
    if (!completion) {
        const QList<bool> results = runArchiveSidecarJobs(request.jobs, request.stagingFilesFolder);
        archiveNamesInProgress.remove(request.baseName);
        const ArchiveOutcome outcome = assembleAndWriteArchive(request, results);
        reportArchiveOutcome(outcome);
        return outcome.isComplete();
    }
    auto pending = std::make_shared<PendingArchiveRun>();
    pending->request = std::move(request);
    pending->completion = std::move(completion);
    pending->keepsProcess = TerminationGuard::shared().holdPendingEdit();
    // Listed before it is queued, so that finishArchivesUnderWay can find the run at any point
    // until it is assembled.
    m_archiveRuns.push_back(pending);
    archiveWriteQueue().async([this, pending] {
        pending->results =
            runArchiveSidecarJobs(pending->request.jobs, pending->request.stagingFilesFolder);
        QMetaObject::invokeMethod(
            this, [this, pending] { finishArchiveOnMain(pending); }, Qt::QueuedConnection);
    });
    return true;
}

std::optional<AttributedText> NoteArchiver::noteRichText(const NoteRecord &record)
{
    const bool carriesText = record.richTextDataV2 || record.richTextData;
    // The store is asked only when the record has neither form of rich text; if the note is gone
    // there too, the given record is used as it is.
    const std::optional<NoteRecord> current =
        carriesText ? std::nullopt : m_store.noteByID(record.id);
    return recordRichText(m_store.materializedRecord(current.value_or(record)));
}

void NoteArchiver::finishArchivesUnderWay()
{
    if (m_archiveRuns.empty())
        return;
    // After the drain the results are written, but the calls posted to the main thread may still
    // be waiting, so the runs are finished here by hand. The loop walks a copy because
    // finishArchiveOnMain erases from m_archiveRuns.
    archiveWriteQueue().drain();
    for (const auto &run : std::vector(m_archiveRuns))
        finishArchiveOnMain(run);
}

void NoteArchiver::finishArchiveOnMain(const std::shared_ptr<PendingArchiveRun> &run)
{
    // A run can arrive twice, from finishArchivesUnderWay and from its own posted call; the second
    // arrival stops here, so the completion is called once.
    if (run->assembled)
        return;
    run->assembled = true;
    std::erase(m_archiveRuns, run);
    archiveNamesInProgress.remove(run->request.baseName);
    const ArchiveOutcome outcome = assembleAndWriteArchive(run->request, run->results);
    reportArchiveOutcome(outcome);
    // The hold on the process lasts until the text has been written and the outcome reported.
    run->keepsProcess.release();
    run->completion(outcome.isComplete());
}

void NoteArchiver::reportArchiveOutcome(const ArchiveOutcome &outcome)
{
    // A missing text file outranks missing attachments, so one alert at most is shown; a complete
    // archive passes silently.
    if (!outcome.textWritten) {
        qCWarning(lcExport) << "archive not written:" << outcome.error;
        showArchiveSaveFailedAlert(outcome.error);
    } else if (outcome.missingAttachments > 0) {
        qCWarning(lcExport) << "archive written without" << outcome.missingAttachments
                            << "attachments";
        showArchiveMissingAttachmentsAlert(outcome.missingAttachments);
    }
}

void NoteArchiver::finishArchivingNote(bool result, const QUuid &noteID, const NoteRecord &archived)
{
    archivingNoteIDs.remove(noteID);
    const auto keepNote = [this, noteID] {
        if (m_store.noteByID(noteID))
            m_windows.openNoteWindow(noteID, true, true, true);
    };
    // Edits made while the files were copied are committed first, so the comparison below sees
    // them. If that fails, the note stays, even though its archive may be complete.
    if (!result || !m_windows.room<NoteFlush>().commitPendingEdits(noteID)) {
        keepNote();
        return;
    }
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    if (!note)
        return;
    if (!unchangedSinceArchived(m_store, m_store.materializedRecord(*note), archived)) {
        keepNote();
        return;
    }
    removeArchivedNote(noteID);
}

void NoteArchiver::removeArchivedNote(const QUuid &noteID)
{
    m_windows.stack().removeNoteFromStacks(noteID);
    m_windows.onboardingTour().handleTargetNoteRemoved(noteID);
    // An archived note is not kept in Recently Deleted: the archive is its copy.
    m_store.deleteNote(noteID, false);
    m_windows.springServices().discardNoteBubble(noteID);
    // The removal is flushed before the sync is scheduled.
    m_store.flushPendingSaves();
    if (m_shell.connections.scheduleUserBoundarySync)
        m_shell.connections.scheduleUserBoundarySync();
    m_windows.announce(tr("Note archived"));
}
