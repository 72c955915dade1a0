/*
 * Shares a note as one package file and follows its links to decide which other notes go along.
 * Control runs from saving pending edits, through the refusal checks and the walk over linked
 * notes, to a snapshot fixed before the save panel opens. Once a path is chosen, a worker thread
 * writes that snapshot, and the outcome comes back to the thread of this object as an alert or as
 * the file shown in the shell. Edits must be committed before a note is read, because the export
 * takes its content from the store.
 */
#include "windows/export/NoteExport.h"

#include "model/note/record/NoteRecord.h"
#include "model/values/AttachmentFileName.h"
#include "model/values/text/TextCharacters.h"
#include "store/NoteStore.h"
#include "store/archive/ShareablePackageWriter.h"
#include "store/attachments/AttachmentFolder.h"
#include "windows/export/shareable/ShareableExportContents.h"
#include "windows/export/shareable/ShareableSavePanel.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/shell/ShellFiles.h"
#include "windows/services/OkAlert.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QFutureWatcher>
#include <QtCore/QQueue>
#include <QtWidgets/QWidget>
#include <memory>

namespace {

using Snapshot = ShareableExportContents::Snapshot;

} // namespace

void NoteExport::exportShareableNote(const QUuid &noteID)
{
    // The note is read back from the store below, so an edit still pending in its window would be
    // missing from the file.
    if (!m_windows.room<NoteFlush>().commitPendingEdits(noteID)) {
        m_windows.showCouldNotSaveOpenNoteAlert();
        return;
    }
    const std::optional<NoteRecord> stored = m_store.noteByID(noteID);
    if (!stored)
        return;
    const NoteRecord root = m_store.materializedRecord(*stored);
    if (const auto refusal = ShareableExportContents::shareRefusalMessage(root)) {
        showShareRefusalAlert(*refusal);
        return;
    }
    // The root was checked above with an alert of its own; linked notes that fail the same check
    // are only counted, and the panel mentions them.
    QList<NoteRecord> collected;
    int leftOutCount = 0;
    if (!collectShareableNotes(root, collected, leftOutCount)) {
        m_windows.showCouldNotSaveOpenNoteAlert();
        return;
    }
    NoteCrypto *crypto = m_store.crypto();
    const AttachmentFolder attachmentsFolder(m_store.paths().attachments);
    auto snapshot =
        crypto ? ShareableExportContents::makeSnapshot(
                     collected, Date::now(), ShareableExportContents::shareableAppVersion(),
                     [&](const QUuid &id, const QString &ext) {
                         return attachmentsFolder.filePath(id, ext);
                     },
                     *crypto)
               : std::unexpected(ShareableExportContents::Refusal::TooManyOrTooLarge);
    if (!snapshot) {
        showShareRefusalAlert(ShareableExportContents::refusalMessage(snapshot.error()));
        return;
    }

    // Edits made while the panel is open are not part of the file.
    auto taken = std::make_shared<const Snapshot>(std::move(*snapshot));
    // The panel may outlive this object; the pointer then turns null and the callback does
    // nothing.
    const QPointer<NoteExport> self(this);
    QWidget *const window = asWidget(m_windows.window(noteID));
    // The panel gets a parent window only when the note's window exists and is visible.
    presentShareableSavePanel(
        window && window->isVisible() ? window : nullptr, shareableFileName(root),
        ShareableExportContents::shareableExportDescription(taken->bundle.notes.size(),
                                                            leftOutCount),
        [self, taken](const QString &path) {
            if (!self)
                return;
            // The watcher is a child of this object and the connection has it as context, so no
            // result is delivered once it is gone. Connecting before setFuture makes sure a quick
            // write is not missed.
            auto *watcher = new QFutureWatcher<QString>(self);
            QObject::connect(watcher, &QFutureWatcher<QString>::finished, self,
                             [self, watcher, path] {
                                 watcher->deleteLater();
                                 const QString failure = watcher->result();
                                 if (!failure.isEmpty())
                                     self->showShareRefusalAlert(
                                         tr("Couldn’t write the shareable note. ") + failure);
                                 else if (self->m_shell.files.revealFile)
                                     self->m_shell.files.revealFile(path);
                             });
            // The worker holds the snapshot only; it never reaches the room or the store.
            watcher->setFuture(QtConcurrent::run([taken, path] {
                const auto written = writeShareablePackage(taken->bundle.attachments,
                                                           taken->manifest, taken->payloads, path);
                // An empty string stands for success; the finished handler tests for just that.
                return written ? QString() : written.error();
            }));
        });
}

// Walks the links breadth first, so the root comes first and nearer notes precede farther ones. If
// A links to B and C, and B links to A and D, the result is A, B, C, D. False means that an open
// note's edits could not be saved, and the caller then drops the whole export.
bool NoteExport::collectShareableNotes(const NoteRecord &root, QList<NoteRecord> &notes,
                                       int &leftOutCount)
{
    notes = {root};
    leftOutCount = 0;
    QQueue<NoteRecord> queue;
    queue.enqueue(root);
    // Seeding this with the root ends the walk when a linked note points back to it.
    QSet<QUuid> visited{root.id};
    while (!queue.isEmpty()) {
        const NoteRecord record = queue.dequeue();
        for (const FloatingNoteReference &reference : record.floatingNoteReferences) {
            // This leaves only the inner loop. The list never shrinks, so the records still queued
            // add nothing and the queue just drains.
            if (notes.size() >= ShareableNoteBundle::maxNotes)
                break;
            if (visited.contains(reference.targetNoteID))
                continue;
            // Marked before the checks below, so a note linked from several places is saved,
            // tested and counted at most once.
            visited.insert(reference.targetNoteID);
            if (!m_windows.room<NoteFlush>().commitPendingEdits(reference.targetNoteID))
                return false;
            const std::optional<NoteRecord> target = m_store.noteByID(reference.targetNoteID);
            // A link whose target is not in the store is skipped without counting as left out.
            if (!target)
                continue;
            NoteRecord linked = m_store.materializedRecord(*target);
            // A refused note is not queued either, so notes reachable only through it stay out of
            // the file.
            if (ShareableExportContents::shareRefusalMessage(linked)) {
                ++leftOutCount;
                continue;
            }
            notes.append(linked);
            queue.enqueue(std::move(linked));
        }
    }
    return true;
}

QString NoteExport::shareableFileName(const NoteRecord &root) const
{
    // Trimming comes before the empty test, so a title of blanks alone also falls back to the
    // translated "Note".
    QString title =
        TextCharacters::trimmedWhitespaceAndNewlines(root.numberedDisplayTitle(m_store.notes()));
    if (title.isEmpty())
        title = tr("Note");
    return sanitizedFileName(title) + QStringLiteral(".mirvonote");
}

// Serves refusals and failed writes alike; only the message tells them apart.
void NoteExport::showShareRefusalAlert(const QString &message)
{
    m_windows.postAlert(
        okAlert(AlertRequest::Style::Informational, tr("Can’t Share This Note"), message));
}
