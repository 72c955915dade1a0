/*
 * Exports one note as a Markdown file in a new folder of its own. Pending edits are committed
 * before the record is read from the store; the formatted text then comes from the live view, and
 * both go to the file writer. Once the folder exists, each later failure removes it before raising
 * the alert. A finished export reveals the folder and passes on the number of missing attachments.
 */
#include "windows/export/NoteExport.h"

#include "editor/inline/InlineItems.h"
#include "model/note/record/NoteRecord.h"
#include "model/richtext/AttributedText.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "store/NoteStore.h"
#include "store/files/TemporarySibling.h"
#include "windows/export/ExportFolder.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/shell/ShellFiles.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

void NoteExport::exportNoteAsMarkdownInto(const QUuid &noteID, const QString &destination)
{
    if (!m_windows.room<NoteFlush>().commitPendingEdits(noteID)) {
        m_windows.showCouldNotSaveOpenNoteAlert();
        return;
    }
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    if (!note) {
        qCCritical(lcExport).noquote() << "markdown export: no note" << Identifier::text(noteID);
        showExportFailedAlert(tr("Couldn't capture the note."));
        return;
    }
    // The note may have locked itself while the folder panel was up.
    if (m_windows.isNoteSealed(*note)) {
        showExportFailedAlert(tr("Unlock the note before exporting."));
        return;
    }
    const std::expected<ExportFolder, QString> folder =
        makeUniqueExportFolder(destination, defaultExportName(*note));
    if (!folder) {
        qCCritical(lcExport).noquote()
            << "markdown export: no export folder for" << Identifier::text(noteID);
        showExportFailedAlert(tr("Couldn't create the export folder.\n%1").arg(folder.error()));
        return;
    }
    m_windows.closeContextPopover(noteID, true, true, {});
    // The live view is asked for only when the note has a window; a missing window and a missing
    // view end the same way.
    MirvoTextView *view = m_windows.window(noteID) ? m_windows.liveTextView(noteID) : nullptr;
    if (!view) {
        qCCritical(lcExport).noquote()
            << "markdown export: no text view for" << Identifier::text(noteID);
        removeItemQuietly(folder->path);
        showExportFailedAlert(tr("Couldn't safely read the note’s formatted text."));
        return;
    }
    // The file takes the folder's final name, number included: the folder Trip (2) holds Trip
    // (2).md.
    const QString filePath = QDir(folder->path).filePath(folder->name + QStringLiteral(".md"));
    const MarkdownFileResult result =
        writeMarkdownFile(*note, InlineItems::of(*view).contentWithInlineMarkers(), filePath);
    if (!result.written) {
        // The whole folder goes, not just the Markdown file, since the attachments path lies
        // inside it as well.
        removeItemQuietly(folder->path);
        showExportFailedAlert(tr("Couldn't write the Markdown file."));
        return;
    }
    // The reveal hook may be unset; the export is complete without it.
    if (m_shell.files.revealFile)
        m_shell.files.revealFile(folder->path);
    // Missing attachments do not fail the export, and the count is passed on even when it is zero.
    reportMissingAttachments(result.missing, noteID);
}

NoteExport::MarkdownFileResult NoteExport::writeMarkdownFile(const NoteRecord &note,
                                                             const AttributedText &text,
                                                             const QString &filePath)
{
    // Lies next to the Markdown file: for Trip/Trip.md the path is Trip/attachments.
    const QString attachments = QFileInfo(filePath).dir().filePath(QStringLiteral("attachments"));
    const MarkdownDocumentResult document = markdownDocument(note, text, attachments);
    const QByteArray bytes = document.text.toUtf8();
    const StoreResult<void> written = writeFileThroughTemporarySibling(bytes, filePath);
    if (!written)
        qCCritical(lcExport).noquote() << "markdown export: file not written for"
                                       << Identifier::text(note.id) << written.error().describe();
    // The missing count comes back even when the writing failed; the caller uses it only after a
    // success.
    return {written.has_value(), document.missing};
}
