/*
 * Asks for a destination folder and then runs the PDF, PNG or Markdown writer on it. The three
 * entries differ only in the writer they pass to exportWithFolderPanel, which tests the note,
 * shows the panel without blocking and handles the answer later. pendingExportCounts ties it
 * together: the panel and the writer each hold one count, and an export-only window may close once
 * both are given back.
 */
#include "windows/export/NoteExport.h"

#include "model/note/record/NoteRecord.h"
#include "model/values/AttachmentFileName.h"
#include "model/values/text/TextCharacters.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/window/reach/NoteWindowPresence.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtWidgets/QFileDialog>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

void NoteExport::exportPDF(const QUuid &noteID)
{
    exportWithFolderPanel(noteID,
                          [this, noteID](const QString &folder, std::function<void()> finished) {
                              exportNoteAsPDFInto(noteID, folder, std::move(finished));
                          });
}

void NoteExport::exportPNG(const QUuid &noteID)
{
    exportWithFolderPanel(noteID,
                          [this, noteID](const QString &folder, std::function<void()> finished) {
                              exportNoteAsPNGInto(noteID, folder, std::move(finished));
                          });
}

void NoteExport::exportMarkdown(const QUuid &noteID)
{
    exportWithFolderPanel(
        noteID, [this, noteID](const QString &folder, const std::function<void()> &finished) {
            // This writer is over when the call returns, so `finished` is called right here; the
            // PDF and PNG writers take it along and call it later.
            exportNoteAsMarkdownInto(noteID, folder);
            finished();
        });
}

// With no other export pending, the panel raises the count to 1 and a chosen folder raises it to
// 2. Markdown drops it to 1 inside run(), and release() then brings it to 0. A PNG still waiting
// leaves 1 after release() and reaches 0 when its writer ends.
void NoteExport::exportWithFolderPanel(const QUuid &noteID, FolderExportRun run)
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record)
        return;
    NoteWindow *noteWindow = exportWindow(noteID);
    if (!noteWindow) {
        showExportFailedAlert(tr("Open the note before exporting."));
        return;
    }
    if (m_windows.isNoteSealed(*record)) {
        showExportFailedAlert(tr("Unlock the note before exporting."));
        return;
    }
    const QString name = defaultExportName(*record);

    auto *panel = new QFileDialog;
    panel->setObjectName(u"exportFolderPanel"_s);
    panel->setFileMode(QFileDialog::Directory);
    // Qt's own dialog on every desktop, so that a script can drive it as a user would.
    panel->setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    panel->setLabelText(QFileDialog::Accept, tr("Choose"));
    panel->setWindowTitle(tr("Choose where to save \"%1\"").arg(name));
    // The panel holds the note's window until it is answered or goes with its note window; a
    // writer holds it from the choice until it is done.
    ++pendingExportCounts[noteID];
    // Shared because `release` is copied into two connections. An answered panel sends finished
    // and later destroyed, and the flag lets only the first of them lower the count.
    const auto answered = std::make_shared<bool>(false);
    const auto release = [this, noteID, answered] {
        if (!std::exchange(*answered, true))
            finishPendingExport(noteID);
    };
    // Covers a panel deleted together with its parent window before it was answered; without this
    // the count would never come down.
    connect(panel, &QObject::destroyed, this, release);
    connect(this, &QObject::destroyed, panel, &QObject::deleteLater);
    const QPointer<NoteExport> self(this);
    connect(panel, &QDialog::finished, this,
            [self, panel, noteID, release, run = std::move(run)](int result) {
                // Deferred because the panel is still sending the signal that runs this lambda.
                panel->deleteLater();
                // Cancelling and an empty selection both give an empty string, so neither starts a
                // writer.
                const QString folder =
                    result == QDialog::Accepted ? panel->selectedFiles().value(0) : QString();
                if (!folder.isEmpty()) {
                    ++self->pendingExportCounts[noteID];
                    run(folder, [self, noteID] {
                        if (self)
                            self->finishPendingExport(noteID);
                    });
                }
                // Must come after the writer has taken its own count. Released earlier, the count
                // could touch 0 and close the export-only window the writer is about to draw from.
                release();
            });
    presentExportPanel(*panel, *noteWindow);
}

void NoteExport::presentExportPanel(QFileDialog &panel, NoteWindow &noteWindow)
{
    // On a shown note the panel belongs to its window, as a sheet would; else it stands alone
    // and holds the whole program.
    if (isNoteWindowVisible(noteWindow)) {
        // The flags are passed on because setParent without them clears the window flags and would
        // embed the panel in the note as a plain child widget.
        panel.setParent(asWidget(&noteWindow), panel.windowFlags());
        panel.open();
        return;
    }
    panel.setWindowModality(Qt::ApplicationModal);
    panel.show();
}

QString NoteExport::defaultExportName(const NoteRecord &record)
{
    const QString title = TextCharacters::trimmedWhitespaceAndNewlines(record.title);
    if (!title.isEmpty())
        return sanitizedFileName(title);
    // Numbered among the others by what may be shown of its text.
    NoteRecord shown = record;
    // Only the copy's text is replaced, so a title derived from the body cannot carry redacted
    // words into the file name.
    if (const std::optional<QString> redacted = m_store.redactedBodyText(record))
        shown.text = *redacted;
    return sanitizedFileName(shown.numberedDisplayTitle(m_store.notes()));
}
